#pragma once

#include <windows.h>

#include <string>

namespace qx {

// Reads a file line by line in blocks, so that a file of any size is read with little
// memory and in one pass. A line ends at CRLF, CR or LF; the bytes of a line come back
// as they stand in the file (NUL and any other byte included). The last line needs no
// line end; a file that ends in a line end has no empty line after it.
class Zeilenleser {
public:
    explicit Zeilenleser(const std::wstring& pfad);
    ~Zeilenleser();
    Zeilenleser(const Zeilenleser&) = delete;
    Zeilenleser& operator=(const Zeilenleser&) = delete;

    // Whether the file could be opened.
    bool Offen() const { return datei_ != INVALID_HANDLE_VALUE; }
    // The next line; false at the end of the file or after a read error.
    bool Naechste(std::string& zeile);

private:
    // Appends the next block to the buffer; false when nothing more came.
    bool Nachladen();

    HANDLE datei_ = INVALID_HANDLE_VALUE;
    std::string puffer_;
    size_t stelle_ = 0;
    bool ende_ = false;
};

}  // namespace qx
