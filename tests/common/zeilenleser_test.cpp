/*
 * Checks a reader that hands out a file line by line as raw bytes without their line ends. Each
 * case writes its bytes to a file, collects the lines through one helper and compares the whole
 * list, so a missing or an extra line shows too.
 */
#include "common/util/zeilenleser.h"

#include "tests/common/util_testhilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Zeilen(const std::wstring& pfad)
{
    // Lives only in this call, so the reader is gone before the next case writes the same file
    // name.
    qx::Zeilenleser leser(pfad);
    std::vector<std::string> zeilen;
    std::string zeile;
    while (leser.Naechste(zeile))
        zeilen.push_back(zeile);
    return zeilen;
}

TEST(Zeilenleser, ZeilenendenUndRohbytes)
{
    using Z = std::vector<std::string>;
    // A block less its first byte has 1048575 bytes, so a CR after it is the last byte of the
    // block and its LF the first of the next; the pair must still count as one end.
    const std::string block(1 << 20, 'a');  // one block of the reader
    struct Fall {
        const char* name;
        // Content with a NUL is built with an explicit length, since a plain literal would stop
        // there.
        std::string inhalt;
        Z zeilen;
    } const faelle[] = {
        {"leer", "", {}},
        {"ohne Zeilenende", "abc", {"abc"}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"nur CR", "a\rb\r", {"a", "b"}},
        {"nur LF", "a\nb\n", {"a", "b"}},
        {"LF CR sind zwei Enden", "a\n\rb", {"a", "", "b"}},
        {"Leerzeile am Ende", "a\r\n\r\n", {"a", ""}},
        {"NUL und hohe Bytes", std::string("x\0y\xff\r\n", 6), {std::string("x\0y\xff", 4)}},
        {"CRLF über die Blockgrenze", block.substr(1) + "\r\nb", {block.substr(1), "b"}},
        {"CR am Blockende ohne LF", block.substr(1) + "\rb", {block.substr(1), "b"}},
        {"CR als letztes Byte", block.substr(1) + "\r", {block.substr(1)}},
        {"Zeile über drei Blöcke", block + block + block + "\nz", {block + block + block, "z"}},
    };
    Testordner ordner;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(Zeilen(ordner.Datei(L"f.txt", fall.inhalt)), fall.zeilen);
    }
}

TEST(Zeilenleser, FehlendeDateiGibtNichts)
{
    Testordner ordner;
    qx::Zeilenleser leser(ordner / L"fehlt.txt");
    EXPECT_FALSE(leser.Offen());
    std::string zeile;
    EXPECT_FALSE(leser.Naechste(zeile));
    EXPECT_FALSE(qx::Zeilenleser(L"").Offen());
}

}  // namespace
