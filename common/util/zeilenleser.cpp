#include "common/util/zeilenleser.h"

namespace qx {

namespace {

constexpr DWORD kBlock = 1u << 20;

}  // namespace

Zeilenleser::Zeilenleser(const std::wstring& pfad)
{
    if (!pfad.empty() && pfad.find(L'\0') == std::wstring::npos)
        datei_ = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    ende_ = !Offen();
}

Zeilenleser::~Zeilenleser()
{
    if (Offen())
        CloseHandle(datei_);
}

bool Zeilenleser::Nachladen()
{
    if (ende_)
        return false;
    // What was handed out already goes, so the buffer holds one block and the line begun.
    puffer_.erase(0, stelle_);
    stelle_ = 0;
    const size_t alt = puffer_.size();
    puffer_.resize(alt + kBlock);
    DWORD gelesen = 0;
    if (!ReadFile(datei_, puffer_.data() + alt, kBlock, &gelesen, nullptr))
        gelesen = 0;
    puffer_.resize(alt + gelesen);
    ende_ = gelesen == 0;
    return gelesen > 0;
}

bool Zeilenleser::Naechste(std::string& zeile)
{
    size_t gesucht = stelle_;  // bytes before this were searched already
    for (;;) {
        const size_t umbruch = puffer_.find_first_of("\r\n", gesucht);
        if (umbruch != std::string::npos) {
            // A CR at the end of the buffer may be the first half of a CRLF.
            if (puffer_[umbruch] == '\r' && umbruch + 1 == puffer_.size() && !ende_) {
                const size_t versatz = umbruch - stelle_;
                Nachladen();
                gesucht = stelle_ + versatz;
                continue;
            }
            zeile.assign(puffer_, stelle_, umbruch - stelle_);
            stelle_ = umbruch + 1;
            if (puffer_[umbruch] == '\r' && stelle_ < puffer_.size() && puffer_[stelle_] == '\n')
                ++stelle_;
            return true;
        }
        const size_t versatz = puffer_.size() - stelle_;
        if (!Nachladen()) {
            if (stelle_ >= puffer_.size())
                return false;
            zeile.assign(puffer_, stelle_, std::string::npos);
            stelle_ = puffer_.size();
            return true;
        }
        gesucht = stelle_ + versatz;
    }
}

}  // namespace qx
