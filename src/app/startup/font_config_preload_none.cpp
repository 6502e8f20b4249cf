#include "app/startup/font_config_preload.h"

namespace youbi {

// The platform's fonts need no configuration read ahead.
FontConfigPreload::FontConfigPreload() = default;

FontConfigPreload::~FontConfigPreload() = default;

void FontConfigPreload::Wait() {}

}  // namespace youbi
