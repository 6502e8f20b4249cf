#include <windows.h>

#include <objbase.h>

namespace youbi {

namespace {

// The user-interface thread, which creates every shell link, sits in a single-threaded
// apartment from start to end. Qt initialises COM on the same thread too; the two nest and
// each is undone once.
struct ComApartment {
    ComApartment() { CoInitialize(nullptr); }
    ~ComApartment() { CoUninitialize(); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
};

const ComApartment apartment;

}  // namespace

extern const bool ComApartmentJoined = true;

}  // namespace youbi
