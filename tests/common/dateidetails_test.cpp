#include "common/util/dateidetails.h"

#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>
#include <winioctl.h>

namespace {

// A file of that many bytes, sparse where the platform allows, so sizes past 4 GB cost no disk.
std::wstring DateiMitGroesse(const Testordner& ordner, const wchar_t* name, long long bytes)
{
    const std::wstring pfad = ordner / name;
    HANDLE h = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD zurueck = 0;
    DeviceIoControl(h, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &zurueck, nullptr);
    LARGE_INTEGER ende;
    ende.QuadPart = bytes;
    SetFilePointerEx(h, ende, nullptr, FILE_BEGIN);
    SetEndOfFile(h);
    CloseHandle(h);
    return pfad;
}

TEST(Dateidetails, GroesseZeitUndTypEinerDatei)
{
    Testordner ordner;
    qx::Typnamen typen;
    const long long gross = 5LL * 1024 * 1024 * 1024 + 7;  // past 32 bits
    const qx::Dateidetails details = qx::DetailsLesen(DateiMitGroesse(ordner, L"gross.bin", gross), typen);
    ASSERT_TRUE(details.Vorhanden);
    EXPECT_EQ(details.Bytes, static_cast<unsigned long long>(gross));
    EXPECT_NE(details.Geaendert.dwHighDateTime, 0u);
    ASSERT_TRUE(details.Typname);
}

TEST(Dateidetails, OrdnerUndFehlendeDateiSindNichtVorhanden)
{
    Testordner ordner;
    qx::Typnamen typen;
    const std::wstring faelle[] = {ordner.Ordner(L"unter"), ordner / L"fehlt.txt"};
    for (const auto& pfad : faelle) {
        const qx::Dateidetails details = qx::DetailsLesen(pfad, typen);
        EXPECT_FALSE(details.Vorhanden) << pfad.c_str();
        EXPECT_EQ(details.Bytes, 0u);
        EXPECT_FALSE(details.Typname);
    }
}

TEST(Dateidetails, TypnameEinmalJeEndungOhneRuecksichtAufGrossschreibung)
{
    Testordner ordner;
    qx::Typnamen typen;
    const auto a = typen.Von(ordner.Datei(L"a.txt"));
    const auto b = typen.Von(ordner.Datei(L"B.TXT"));
    const auto c = typen.Von(ordner.Datei(L"c.bmp"));
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
}

}  // namespace
