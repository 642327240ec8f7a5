/*
 * Finds resources of the executable itself by name and type, and hands out their bytes or a
 * bitmap.
 */
#include "common/runtime/ressourcen.h"

namespace {

HRSRC Finden(const std::wstring& name, const std::wstring& typ)
{
    return FindResourceW(GetModuleHandleW(nullptr), name.c_str(), typ.c_str());
}

}  // namespace

std::string_view RessourceDaten(const std::wstring& name, const std::wstring& typ)
{
    const HMODULE modul = GetModuleHandleW(nullptr);
    const HRSRC info = Finden(name, typ);
    if (!info)
        return {};
    const HGLOBAL daten = LoadResource(modul, info);
    const void* zeiger = daten ? LockResource(daten) : nullptr;
    if (!zeiger)
        return {};
    // The view points straight into the loaded module: nothing is copied or has to be freed, and
    // it holds as long as the module stays loaded.
    return {static_cast<const char*>(zeiger), SizeofResource(modul, info)};
}

bool RessourceVorhanden(const std::wstring& name, const std::wstring& typ) { return Finden(name, typ) != nullptr; }

Fehlerwert RessourceFehlt(const std::wstring& name)
{
    return {326, L"Ressource mit Bezeichner '" + name + L"' nicht gefunden"};
}

HBITMAP BildLaden(const std::wstring& name)
{
    // Width and height 0 keep the picture's own size.
    return static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}
