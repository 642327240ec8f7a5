/*
 * Replaces the program starter during a test and keeps a list of the calls instead of starting
 * anything. The three overrides each pack their arguments into a StartAufruf and hand it to
 * Naechstes, which stores it and picks the result. Results queued with ErgebnisFolgt are used up
 * in order, whichever way of starting asks for them.
 */
#include "tests/support/recording_starter.h"

RecordingStarter::RecordingStarter() : vorher_(&Starter()) { StarterSetzen(this); }

RecordingStarter::~RecordingStarter() { StarterSetzen(vorher_); }

// With one Fehlschlag queued, the first call gets the failure and the second gets Erfolg.
StartErgebnis RecordingStarter::Naechstes(StartAufruf aufruf)
{
    aufrufe_.push_back(std::move(aufruf));
    if (ergebnisse_.empty())
        return Erfolg();
    const StartErgebnis ergebnis = ergebnisse_.front();
    ergebnisse_.pop_front();
    return ergebnis;
}

StartErgebnis RecordingStarter::ShellAusfuehren(const std::wstring& verb, const std::wstring& datei,
                                                const std::wstring& parameter, const std::wstring& ordner, int anzeige,
                                                HWND besitzer)
{
    StartAufruf a;
    a.Art = StartAufruf::Weg::Shell;
    a.Verb = verb;
    a.Datei = datei;
    a.Parameter = parameter;
    a.Ordner = ordner;
    a.Anzeige = anzeige;
    a.Besitzer = besitzer;
    return Naechstes(std::move(a));
}

StartErgebnis RecordingStarter::BefehlAusfuehren(const std::wstring& befehlszeile, int anzeige)
{
    // Fields this way of starting doesn't take keep their defaults; Art tells which ones count.
    StartAufruf a;
    a.Art = StartAufruf::Weg::Befehl;
    a.Befehlszeile = befehlszeile;
    a.Anzeige = anzeige;
    return Naechstes(std::move(a));
}

StartErgebnis RecordingStarter::ProzessStarten(const std::wstring& befehlszeile, const std::wstring& ordner,
                                               int anzeige)
{
    StartAufruf a;
    a.Art = StartAufruf::Weg::Prozess;
    a.Befehlszeile = befehlszeile;
    a.Ordner = ordner;
    a.Anzeige = anzeige;
    return Naechstes(std::move(a));
}
