/*
 * Scripts the answers to two message boxes and checks that WeiterNachUnterbrechung asks with the
 * expected text and hands back the scripted button.
 */
#include "common/util/abbruch.h"

#include "common/dialogs/dialoge.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(WeiterNachUnterbrechung, AsksWithTheMessageAndGivesTheAnswer)
{
    ScriptedDialogs dialoge;
    std::wstring leer;
    dialoge.Erwarte(MsgBoxFrage{.Text = L"Der Vorgang wurde durch eine Eingabe unterbrochen.\r\n\r\nWeiter?\r\n",
                                .Buttons = vbOKCancel | vbQuestion | vbDefaultButton1},
                    vbCancel);
    EXPECT_EQ(WeiterNachUnterbrechung(leer), vbCancel);
    EXPECT_EQ(leer, L"");

    // A filled message is put before the question, and the caller's string keeps the two line
    // breaks added to it; the empty one above stays empty.
    std::wstring meldung = L"12 Dateien kopiert.";
    dialoge.Erwarte(MsgBoxFrage{.Text = L"12 Dateien kopiert.\r\n\r\nDer Vorgang wurde durch eine Eingabe unterbrochen."
                                        L"\r\n\r\nWeiter?\r\n"},
                    vbOK);
    EXPECT_EQ(WeiterNachUnterbrechung(meldung), vbOK);
    EXPECT_EQ(meldung, L"12 Dateien kopiert.\r\n\r\n");
}

}  // namespace
