/*
 * Builds the process-wide tables on first use, with their member defaults.
 */
#include "dateformat/locale_tables.h"

namespace youbi {

DateLocaleTables& DateLocale() {
    static DateLocaleTables tables;
    return tables;
}

}  // namespace youbi
