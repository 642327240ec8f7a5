#pragma once

#include "common/runtime/einstellungen.h"
#include "common/runtime/programm.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

// Gives the running test a product name of its own, so its settings tree and private
// temp folder stay apart from every other test, and removes the tree at the end.
class EigeneEinstellungen {
public:
    EigeneEinstellungen()
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& zeichen : name)
            if (!isalnum(static_cast<unsigned char>(zeichen)))
                zeichen = '_';
        produkt_ = L"QxTest_" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::wstring(name.begin(), name.end());
        ProgrammProduktnameSetzen(produkt_);
        DeleteAllSettings();
    }
    ~EigeneEinstellungen()
    {
        ProgrammProduktnameSetzen(produkt_);
        DeleteAllSettings();
    }
    EigeneEinstellungen(const EigeneEinstellungen&) = delete;
    EigeneEinstellungen& operator=(const EigeneEinstellungen&) = delete;

    const std::wstring& Produkt() const { return produkt_; }

private:
    std::wstring produkt_;
};
