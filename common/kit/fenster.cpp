#include "common/kit/fenster.h"

#include <vector>

namespace kit {
namespace {

std::vector<void (*)()>& Angemeldet()
{
    static std::vector<void (*)()> liste;
    return liste;
}

}  // namespace

void FensterAnmelden(void (*verwerfen)()) { Angemeldet().push_back(verwerfen); }

void FensterVerwerfen()
{
    // Newest first: a window may still be known to one made before it.
    auto liste = std::move(Angemeldet());
    Angemeldet().clear();
    for (auto it = liste.rbegin(); it != liste.rend(); ++it)
        (*it)();
}

}  // namespace kit
