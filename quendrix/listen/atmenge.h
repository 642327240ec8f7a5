#pragma once

#include <string>

namespace qx {

// A set text: every member is appended followed by "@". Membership ignores case and is a
// plain substring test of the candidate followed by "@", so a candidate equal to the end
// of an earlier member counts as a member, and the empty candidate is a member of every
// set text that holds an "@". Members keep the letters they were added with.
class AtMenge {
public:
    explicit AtMenge(const std::wstring& vorbelegung = {});

    bool Enthaelt(const std::wstring& kandidat) const;
    void Hinzufuegen(const std::wstring& wert);

    // The set text with the members as added.
    const std::wstring& Text() const { return text_; }

private:
    std::wstring text_;
    std::wstring klein_;  // text_ lower-cased, kept alongside so a test lowers only the candidate
};

}  // namespace qx
