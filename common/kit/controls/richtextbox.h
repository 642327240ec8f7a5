#pragma once

#include "common/kit/controls/textbox.h"

#include <string>

namespace kit {

// File kinds of LoadFile and SaveFile.
enum : int { rtfRTF = 0, rtfText = 1 };

// VB's RichTextBox (a rich edit control): the text box's properties plus rich text and the
// character format of the selection. Rich text is kept as the bytes of the RTF; plain text
// files are read and written in code page 1252. Text without its own format takes the
// control's font and fore colour. Text ends lines with CR LF and selections count in its
// characters, so SelStart 0 with SelLength Len(Text) selects exactly the text.
class RichTextBox : public TextBox {
public:
    RichTextBox();

    std::wstring Caption() const override;
    using TextBox::Caption;

    std::string TextRTF() const;
    void TextRTF(const std::string& rtf);
    // The selection as RTF; setting it replaces the selection (inserts at the caret).
    std::string SelRTF() const;
    void SelRTF(const std::string& rtf);

    // false when the file cannot be read (the content stays) or written (an existing file
    // stays as it was).
    bool LoadFile(const std::wstring& pfad, int art = rtfRTF);
    bool SaveFile(const std::wstring& pfad, int art = rtfRTF) const;

    // Character format of the selection (getters: of its start; bold only when all of it is).
    bool SelBold() const;
    void SelBold(bool fett);
    COLORREF SelColor() const;
    void SelColor(COLORREF farbe);
    double SelFontSize() const;
    void SelFontSize(double punkte);
    std::wstring SelFontName() const;
    void SelFontName(const std::wstring& name);

protected:
    Fensterart Art() const override;
    void NachErstellen() override;
    void DarstellungGeaendert() override;
    void GrenzeAnwenden() override;
    std::pair<int, int> Auswahl() const override;
    void Auswaehlen(int anfang, int ende) override;

private:
    void StandardformatSetzen();
    // The control's own text, whose paragraphs end with CR alone.
    std::wstring Rohtext() const;
    void Einstroemen(const std::string& daten, UINT art);
    std::string Ausstroemen(UINT art) const;

    std::string rtfVorher_;  // set before the window existed
};

}  // namespace kit
