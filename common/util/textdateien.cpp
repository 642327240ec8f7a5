/*
 * Moves whole byte strings to and from files and converts them between wide text and code page
 * 1252. DateiSchreiben picks the way of writing, and the text and resource writers below go
 * through it. Creation is tried before asking whether a file exists, and the last error of that
 * attempt decides whether an existing file is replaced, so no other platform call may come between
 * the two. Vorausdatei splits the same path in two: the file is created on another thread, and its
 * handle or error code is collected when the content is ready.
 */
#include "common/util/textdateien.h"

#include "common/host/hauptfenster.h"
#include "common/kit/form.h"
#include "common/runtime/programm.h"
#include "common/runtime/ressourcen.h"
#include "common/util/pfade.h"
#include "common/util/texte.h"

#include <windows.h>

#include <utility>

namespace qx {

namespace {

constexpr UINT kAnsi = 1252;

// Owns a file handle and closes it at the end of the scope. Copying is off because two owners
// would close the same handle twice.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle()
    {
        if (h_ != INVALID_HANDLE_VALUE)
            CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    bool ok() const { return h_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE h_;
};

// Repeats WriteFile until the bytes are used up, since one call may take fewer than offered. A
// call that writes nothing counts as a failure, or the loop would not end. Empty input succeeds
// without a write.
bool AllesSchreiben(HANDLE datei, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD geschrieben = 0;
        // WriteFile takes a 32-bit length, so one piece is at most 1 GiB: 2.5 GiB go out in three
        // calls if each is written in full.
        const DWORD stueck = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        if (!WriteFile(datei, bytes.data(), stueck, &geschrieben, nullptr) || geschrieben == 0)
            return false;
        bytes.remove_prefix(geschrieben);
    }
    return true;
}

// Writes into a file that this module made (CREATE_NEW, CREATE_ALWAYS) or opened
// (TRUNCATE_EXISTING) and closes it; a failed write removes it again.
bool InDateiSchreiben(HANDLE offen, const std::wstring& pfad, std::string_view bytes)
{
    bool ok = false;
    {
        // The inner scope closes the handle before DeleteFileW runs. Anlegen shares the file with
        // nobody, so deleting it while it is still open would fail.
        Handle datei(offen);
        ok = AllesSchreiben(datei.get(), bytes);
    }
    if (!ok)
        DeleteFileW(pfad.c_str());
    return ok;
}

HANDLE Anlegen(const std::wstring& pfad, DWORD anlegen)
{
    return CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, anlegen, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// InDateiSchreiben takes over the handle and closes it. If the creation fails, nothing else is
// called, so the caller can still read the reason with GetLastError.
bool InNeueDatei(const std::wstring& pfad, std::string_view bytes, DWORD anlegen)
{
    const HANDLE datei = Anlegen(pfad, anlegen);
    return datei != INVALID_HANDLE_VALUE && InDateiSchreiben(datei, pfad, bytes);
}

// The new content goes to a sibling file first, which then takes the old file's place
// and attributes, so a failed write leaves the old file as it was.
bool Ersetzen(const std::wstring& pfad, std::string_view bytes)
{
    // Read before the swap, because afterwards the name stands for the new file.
    const DWORD attribute = GetFileAttributesW(pfad.c_str());
    wchar_t voll[MAX_PATH * 4];
    const DWORD n = GetFullPathNameW(pfad.c_str(), static_cast<DWORD>(std::size(voll)), voll, nullptr);
    // If the buffer is too small, the call returns the size it needs and does not deliver the
    // path, so a value at or above the buffer size is a failure, just like 0.
    if (n == 0 || n >= std::size(voll))
        return false;
    wchar_t zwischen[MAX_PATH * 4 + 16];
    // With 0 as the number, GetTempFileNameW picks a free name and creates the empty file, which
    // is why it is then opened with TRUNCATE_EXISTING. It lies in the target's folder because
    // ReplaceFileW needs both files on one volume.
    if (GetTempFileNameW(OrdnerTeil(voll).c_str(), L"qx", 0, zwischen) == 0)
        return false;
    if (!InNeueDatei(zwischen, bytes, TRUNCATE_EXISTING)) {
        // A failed write has already removed the sibling, but one that could not be opened is
        // still there.
        DeleteFileW(zwischen);
        return false;
    }
    // The two flags let the swap succeed even if attributes or access rights cannot be carried
    // over. No backup name is given, so the old content is not kept.
    if (ReplaceFileW(voll, zwischen, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS,
                     nullptr, nullptr)) {
        SetFileAttributesW(voll, attribute);
        return true;
    }
    // This failure comes after the old file is gone: the new content takes its name
    // directly, and stays in the sibling file should even that fail.
    if (GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT)
        return MoveFileW(zwischen, voll) != 0;
    // The old file still has its name here, so just the sibling has to go.
    DeleteFileW(zwischen);
    return false;
}

bool Anhaengen(const std::wstring& pfad, std::string_view bytes)
{
    // With append access alone, the system puts each write at the current end, so no seek is
    // needed. Unlike InDateiSchreiben, a failure deletes nothing, because the file may hold older
    // content.
    Handle datei(CreateFileW(pfad.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr));
    return datei.ok() && AllesSchreiben(datei.get(), bytes);
}

// A folder of that name does not count, so StattNeuErsetzen does not try to replace one.
bool Vorhanden(const std::wstring& pfad)
{
    const DWORD attribute = GetFileAttributesW(pfad.c_str());
    return attribute != INVALID_FILE_ATTRIBUTES && !(attribute & FILE_ATTRIBUTE_DIRECTORY);
}

// The failure of CREATE_NEW where the name is taken.
bool SchonDa(DWORD fehler) { return fehler == ERROR_FILE_EXISTS || fehler == ERROR_ALREADY_EXISTS; }

// After making the file new failed with `fehler`: the file found under that name is replaced.
bool StattNeuErsetzen(DWORD fehler, const std::wstring& pfad, std::string_view bytes)
{
    if (!SchonDa(fehler)) {
        // Puts the reason back for the caller. In Vorausdatei the creation may have failed on
        // another thread, and the last error is kept per thread.
        SetLastError(fehler);
        return false;
    }
    return Vorhanden(pfad) && Ersetzen(pfad, bytes);
}

}  // namespace

std::string Ansi(const std::wstring& text)
{
    std::string bytes;
    bytes.reserve(text.size() + 2);  // room for a line end after it
    AnsiAnhaengen(bytes, text);
    return bytes;
}

void AnsiAnhaengen(std::string& ziel, std::wstring_view text)
{
    // ASCII is the same in the code page and is copied as it is, in blocks the compiler can
    // copy many characters at a time; only the stretches of other characters go through the
    // platform's conversion, which is slow for long texts under Wine. Each character gives
    // one byte at most.
    constexpr std::size_t kBlock = 64;
    std::size_t n = ziel.size();
    // Grows the target by the upper bound and cuts it back to the bytes really written at the end.
    // The pointer into it is taken after this, since growing may move the buffer.
    ziel.resize(n + text.size());
    const wchar_t* von = text.data();
    char* nach = ziel.data();
    for (std::size_t i = 0; i < text.size();) {
        if (text.size() - i >= kBlock) {
            // One character of 0x80 or more sets a bit above the lower seven, and the OR keeps it,
            // so one comparison checks all 64. An "ä" (0xE4) anywhere sends the block down the
            // slower path.
            wchar_t oder = 0;
            for (std::size_t k = 0; k < kBlock; ++k)
                oder |= von[i + k];
            if (oder < 0x80) {
                for (std::size_t k = 0; k < kBlock; ++k)
                    nach[n + k] = static_cast<char>(von[i + k]);
                i += kBlock;
                n += kBlock;
                continue;
            }
        }
        if (von[i] < 0x80) {
            nach[n++] = static_cast<char>(von[i++]);
            continue;
        }
        // In "Größe", "Gr" is copied, "öß" is converted in one call and "e" is copied again. Both
        // halves of a surrogate pair are above 0x80, so they stay in the same stretch and reach
        // the conversion together.
        const std::size_t anfang = i;
        while (i < text.size() && von[i] >= 0x80)
            ++i;
        n += static_cast<std::size_t>(WideCharToMultiByte(kAnsi, WC_NO_BEST_FIT_CHARS, von + anfang,
                                                          static_cast<int>(i - anfang), nach + n,
                                                          static_cast<int>(ziel.size() - n), "?", nullptr));
    }
    ziel.resize(n);
}

// The task gets its own copy of the path and does not touch the object. pfad_ must stay declared
// before angelegt_, because that copy is taken from the finished member. With both launch policies
// the library may defer the task, and the file is then created at the first get().
Vorausdatei::Vorausdatei(std::wstring pfad)
    : pfad_(std::move(pfad)),
      angelegt_(std::async(std::launch::async | std::launch::deferred, [pfad = pfad_] {
          const HANDLE datei = Anlegen(pfad, CREATE_NEW);
          // The error is read inside the task because the thread that later calls Schreiben would
          // see its own last error instead.
          return Angelegt{datei, datei == INVALID_HANDLE_VALUE ? GetLastError() : DWORD{ERROR_SUCCESS}};
      }))
{
}

Vorausdatei::~Vorausdatei() { Verwerfen(); }

// get() uses up the future, so after Schreiben or an earlier Verwerfen this does nothing, and the
// destructor leaves a written file alone. Otherwise it waits for the creation to finish. If the
// creation failed because the name was taken, the file found there stays.
void Vorausdatei::Verwerfen()
{
    if (!angelegt_.valid())
        return;
    const Angelegt angelegt = angelegt_.get();
    if (angelegt.datei != INVALID_HANDLE_VALUE) {
        CloseHandle(angelegt.datei);
        DeleteFileW(pfad_.c_str());
    }
}

Schreibergebnis Vorausdatei::Schreiben(std::string_view bytes)
{
    // A second call, or one after Verwerfen, ends here without touching the file.
    if (!angelegt_.valid())
        return Schreibergebnis::Fehler;
    const Angelegt angelegt = angelegt_.get();
    const bool ok = angelegt.datei != INVALID_HANDLE_VALUE ? InDateiSchreiben(angelegt.datei, pfad_, bytes)
                                                           : StattNeuErsetzen(angelegt.fehler, pfad_, bytes);
    return ok ? Schreibergebnis::Geschrieben : Schreibergebnis::Fehler;
}

std::wstring AusAnsi(std::string_view bytes)
{
    // MultiByteToWideChar treats a length of 0 as an error, so empty input is answered before it.
    if (bytes.empty())
        return {};
    // The first call just measures. As the length is given explicitly, n counts no closing null.
    const int n = MultiByteToWideChar(kAnsi, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(kAnsi, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), n);
    return text;
}

Schreibergebnis DateiSchreiben(const std::wstring& pfad, std::string_view bytes, Schreibart art)
{
    // A null character inside the path would end it early at c_str(), and a different file would
    // be written.
    if (pfad.empty() || pfad.find(L'\0') != std::wstring::npos)
        return Schreibergebnis::Fehler;
    bool ok = false;
    switch (art) {
    case Schreibart::Ersetzen:
        // A new file is made at once; only a file found there is replaced. Asking first would
        // search the folder twice for a new file (under Wine some 50 ms each in a folder of
        // 100,000 files).
        if (InNeueDatei(pfad, bytes, CREATE_NEW))
            return Schreibergebnis::Geschrieben;
        // The code must still be the one from the attempt above. If the file was created but the
        // write failed, it is not an "exists" code, and the failure is reported instead of a
        // replacement being tried.
        ok = StattNeuErsetzen(GetLastError(), pfad, bytes);
        break;
    case Schreibart::Neuschreiben:
        // CREATE_ALWAYS empties a file found there before the first byte is written.
        ok = InNeueDatei(pfad, bytes, CREATE_ALWAYS);
        break;
    case Schreibart::Anhaengen:
        ok = Anhaengen(pfad, bytes);
        break;
    case Schreibart::NurNeu:
        if (InNeueDatei(pfad, bytes, CREATE_NEW))
            return Schreibergebnis::Geschrieben;
        // Creation can fail with another code although the file exists, so the name is looked up
        // as well. After a failed write the new file is already deleted, which gives Fehler.
        return SchonDa(GetLastError()) || Vorhanden(pfad) ? Schreibergebnis::Vorhanden : Schreibergebnis::Fehler;
    }
    return ok ? Schreibergebnis::Geschrieben : Schreibergebnis::Fehler;
}

std::optional<std::string> DateiLesen(const std::wstring& pfad)
{
    // Shares reading, writing and deleting, so a file that another program has open for writing
    // can still be read if that program allows it.
    HANDLE roh = CreateFileW(pfad.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (roh == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char puffer[1 << 16];
    DWORD gelesen = 0;
    // At the end of the file the call succeeds with 0 bytes. A file of 100,000 bytes takes reads
    // of 65,536 and 34,464 bytes and then an empty one. An empty file gives an empty string, not
    // "no value".
    while (ReadFile(roh, puffer, sizeof puffer, &gelesen, nullptr) && gelesen > 0)
        bytes.append(puffer, gelesen);
    CloseHandle(roh);
    return bytes;
}

}  // namespace qx

namespace {

// The two bytes fit into the room that Ansi reserves, so the text is not copied again.
std::string AnsiZeile(const std::wstring& text) { return qx::Ansi(text).append("\r\n"); }

}  // namespace

std::wstring TextdateiSchreiben(const std::wstring& pfad, const std::wstring& text, bool neu)
{
    const std::wstring ordner = OrdnerTeil(pfad);
    if (!ordner.empty())
        OrdnerAnlegen(ordner);
    const auto art = neu ? qx::Schreibart::Ersetzen : qx::Schreibart::Anhaengen;
    // Asked once, so that the pointer is reset exactly when it was set.
    const bool zeiger = HostVorhanden();
    if (zeiger)
        Host().Fenster().MousePointer(kit::vbHourglass);
    const auto ergebnis = qx::DateiSchreiben(pfad, AnsiZeile(text), art);
    if (zeiger)
        Host().Fenster().MousePointer(kit::vbDefault);
    return ergebnis == qx::Schreibergebnis::Geschrieben ? pfad : std::wstring();
}

std::optional<std::wstring> TextdateiLesen(const std::wstring& pfad, int maxZeilen)
{
    if (!DateiVorhanden(pfad))
        return std::nullopt;
    const auto bytes = qx::DateiLesen(pfad);
    if (!bytes || bytes->empty())
        return std::nullopt;
    const std::wstring inhalt = qx::AusAnsi(*bytes);
    std::wstring ergebnis;
    int zeilen = 0;
    size_t von = 0;
    // Asking for pending input costs a trip to the window system, so it is asked for
    // the first line and then every 256 lines, which ends a read just as promptly.
    while (von < inhalt.size() && !(zeilen % 256 == 0 && qx::EingabeWartet())) {
        // "a\rb\nc" gives two lines, "a" and "b\nc", each with CRLF added. The last line gets its
        // CRLF even if the file ends without one.
        size_t ende = inhalt.find(L'\r', von);
        if (ende == std::wstring::npos)
            ende = inhalt.size();
        ergebnis.append(inhalt, von, ende - von).append(L"\r\n");
        von = ende + 1;
        if (von < inhalt.size() && inhalt[von] == L'\n')
            ++von;
        // With maxZeilen 20 the loop breaks when zeilen reaches 21, after that line has been
        // added. With 0 or less there is no limit.
        if (++zeilen > maxZeilen && maxZeilen > 0)
            break;
    }
    return ergebnis;
}

std::optional<std::wstring> TextdateiErstellen(const std::wstring& pfad, const std::wstring& text,
                                               bool ueberschreiben)
{
    // With NurNeu the system checks the name and creates the file in one step, so another program
    // cannot slip a file in between.
    const auto art = ueberschreiben ? qx::Schreibart::Ersetzen : qx::Schreibart::NurNeu;
    switch (qx::DateiSchreiben(pfad, AnsiZeile(text), art)) {
    case qx::Schreibergebnis::Geschrieben:
        return pfad;
    case qx::Schreibergebnis::Vorhanden:
        return std::wstring(L"0");
    case qx::Schreibergebnis::Fehler:
        break;
    }
    return std::nullopt;
}

std::optional<std::wstring> UrlAusInternetVerknuepfung(const std::wstring& pfad)
{
    if (pfad.empty())
        return std::nullopt;
    const auto text = TextdateiLesen(pfad, 20);
    if (!text)
        return std::nullopt;
    // The position is found in the lowered copy but used in the original. This works because Klein
    // keeps the length.
    const size_t fund = qx::Klein(*text).find(L"url=");
    if (fund == std::wstring::npos)
        return std::nullopt;
    const size_t anfang = fund + 4;
    // TextdateiLesen ends each line with CRLF, so a CR follows the address even if the shortcut's
    // last line had none.
    return text->substr(anfang, text->find(L'\r', anfang) - anfang);
}

std::wstring RessourceAlsDatei(const std::wstring& name, std::wstring& typ, const std::wstring& pfad)
{
    if (typ.empty())
        typ = L"Custom";
    if (!RessourceVorhanden(name, typ))
        return {};
    const std::wstring ziel = pfad.empty() ? ProgrammTempOrdner(Programm().Produktname) + TempDateiname() : pfad;
    const auto ergebnis = qx::DateiSchreiben(ziel, RessourceDaten(name, typ), qx::Schreibart::Ersetzen);
    return ergebnis == qx::Schreibergebnis::Geschrieben ? ziel : std::wstring();
}

std::wstring RessourceAlsTempDatei(const std::wstring& name, std::wstring& typ)
{
    return RessourceAlsDatei(name, typ, L"");
}

std::wstring RessourceSchreiben(const std::wstring& name, std::wstring& typ, std::wstring& ziel)
{
    if (typ.empty())
        typ = L"Custom";
    if (ziel.empty())
        ziel = ProgrammTempOrdner(L"") + TempDateiname();
    Fehlerwert fehler;
    if (!RessourceVorhanden(name, typ))
        fehler = RessourceFehlt(name);
    else if (qx::DateiSchreiben(ziel, RessourceDaten(name, typ), qx::Schreibart::Ersetzen) != qx::Schreibergebnis::Geschrieben)
    {
        // Must be read before any other platform call can change it. DateiSchreiben can fail
        // without setting a code, for instance on a path with a null character, and access denied
        // then stands in.
        const DWORD code = GetLastError();
        fehler = FehlerAusWin32(code != ERROR_SUCCESS ? code : ERROR_ACCESS_DENIED);
    }
    if (fehler.Nummer != 0 && HostVorhanden())
        Host().Fehlerliste(FehlerText(fehler, L" Ressource " + name + L" > " + ziel));
    // Returned after a failure too, so the result does not tell the caller whether the file was
    // written.
    return ziel;
}
