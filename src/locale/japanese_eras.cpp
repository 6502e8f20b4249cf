#include "locale/japanese_eras.h"

namespace youbi {
namespace {

class LazyJapaneseEras final : public EraList {
  public:
    std::span<const NamedEra> Eras() const override {
        // A function-local static: built once, safely, on whichever thread asks first.
        static const std::vector<NamedEra> eras = ReadJapaneseEras();
        return eras;
    }
};

}  // namespace

const EraList& JapaneseEras() {
    static const LazyJapaneseEras eras;
    return eras;
}

}  // namespace youbi
