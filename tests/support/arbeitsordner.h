#pragma once

#include <filesystem>
#include <system_error>

// ctest starts the test programs in a Linux folder outside every drive. Platform code
// that goes into another folder and back (the shell with a start folder, the file
// dialogs) cannot go back there; such tests run from the temp folder.
class ArbeitsordnerTemp {
public:
    ArbeitsordnerTemp() : vorher_(std::filesystem::current_path())
    {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        pfad_ = std::filesystem::current_path();
    }
    ~ArbeitsordnerTemp()
    {
        std::error_code egal;
        std::filesystem::current_path(vorher_, egal);
    }
    ArbeitsordnerTemp(const ArbeitsordnerTemp&) = delete;

    // The temp folder as the platform reports it while it is the working folder.
    const std::filesystem::path& Pfad() const { return pfad_; }
    ArbeitsordnerTemp& operator=(const ArbeitsordnerTemp&) = delete;

private:
    std::filesystem::path vorher_;
    std::filesystem::path pfad_;
};
