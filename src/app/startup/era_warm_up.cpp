/*
 * Makes one era lookup early, for its side effect alone; the resulting year is discarded.
 */
#include "app/startup/era_warm_up.h"

#include "locale/date_locale.h"

namespace youbi {

void WarmUpEraTable() {
    if (const auto& era = DateLocale().Era) {
        int year = 0;
        era->EraYear(2000, 1, 1, year);
    }
}

}  // namespace youbi
