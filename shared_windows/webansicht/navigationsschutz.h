#pragma once

#include <string>

// The guard of every web view: asks before a navigation opens a connection to a plain web address.

namespace qx {

class Webansicht;

// Before a navigation of the view: an address longer than 8 characters that begins with
// "http://" (in any case) goes on only when the user allows the connection; otherwise Cancel is
// set and the view stopped. Every other address goes on without a question.
void Navigationsschutz(Webansicht& ansicht, const std::wstring& Adresse, bool& Cancel);

// Makes the guard the view's BeforeNavigate2 handler.
void NavigationsschutzSetzen(Webansicht& ansicht);

}  // namespace qx
