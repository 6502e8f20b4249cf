// The window's default patterns write eras. Its start loads the locale tables while
// fontconfig starts on a helper thread; reading the era table then costs nothing on the way
// to the first frame, where a read on the first question would add about 0.6 million
// instructions.
#pragma once

namespace youbi {

// Reads the era table of DateLocale()'s era calendar, if it has one.
void WarmUpEraTable();

}  // namespace youbi
