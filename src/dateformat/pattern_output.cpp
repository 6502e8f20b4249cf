#include "pattern_output.h"

namespace youbi {

void PatternOutput::PutSignedNumber(int value, int minDigits) {
    if (value < 0) {
        PutAscii('-');
        PutNumber(0u - static_cast<unsigned>(value), minDigits);
        return;
    }
    PutNumber(static_cast<unsigned>(value), minDigits);
}

}  // namespace youbi
