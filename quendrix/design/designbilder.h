#pragma once

#include "common/kit/controls/bild.h"

#include <windows.h>

#include <map>
#include <string>

namespace quendrix {

// The pictures of the designs, each read once a run: resource bitmaps by name, the
// user's background picture by path until the file changes. A switch between designs
// shares the bitmaps the controls already show.
class Designbilder {
public:
    kit::Bild Ressource(const std::wstring& name);
    // No picture for a missing or unreadable file.
    kit::Bild Datei(const std::wstring& pfad);
    // How often a picture was read from the program file or the disk.
    int Ladevorgaenge() const { return ladevorgaenge_; }

private:
    std::map<std::wstring, kit::Bild> ressourcen_;
    std::wstring dateipfad_;
    FILETIME dateizeit_{};
    kit::Bild datei_;
    int ladevorgaenge_ = 0;
};

}  // namespace quendrix
