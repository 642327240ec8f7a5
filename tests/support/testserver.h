/*
 * Serves one page over a real loopback socket, so that code which downloads can run without a
 * network. The constructor binds, learns its port and starts a thread that takes connections one
 * after another; tests get the port through Adresse and the request lines through Anfragen. The
 * request counter and the end flag are atomic because the test's thread and the server's thread
 * share them.
 */
#pragma once

#include <winsock2.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on the loopback address for one test: it answers every request
// with 200 and the page given, or, when stumm, takes the connection and never answers.
class Testserver {
public:
    Testserver(std::string seite, bool stumm) : seite_(std::move(seite)), stumm_(stumm)
    {
        WSADATA daten;
        WSAStartup(MAKEWORD(2, 2), &daten);
        lauscher_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in adresse{};
        adresse.sin_family = AF_INET;
        adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so several servers can live side by side;
        // getsockname below tells which one it became.
        adresse.sin_port = 0;
        bind(lauscher_, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse));
        listen(lauscher_, 8);
        int laenge = sizeof(adresse);
        getsockname(lauscher_, reinterpret_cast<sockaddr*>(&adresse), &laenge);
        port_ = ntohs(adresse.sin_port);
        // Started last, because the thread uses lauscher_ at once.
        faden_ = std::thread([this] { Bedienen(); });
    }
    ~Testserver()
    {
        ende_ = true;
        // The thread usually blocks in accept, where the flag alone would not wake it. Closing the
        // socket makes accept fail, Bedienen returns and join can finish.
        closesocket(lauscher_);
        faden_.join();
        // After join only this thread touches offen_, so it needs no lock.
        for (SOCKET verbindung : offen_)
            closesocket(verbindung);
        WSACleanup();
    }
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    // "http://127.0.0.1:port".
    std::wstring Adresse() const { return L"http://127.0.0.1:" + std::to_wstring(port_); }
    // The request lines received ("GET /Trelmark/update_info.htm HTTP/1.1").
    std::vector<std::string> Anfragen() const
    {
        std::vector<std::string> kopie;
        for (int i = 0; i < anzahl_; ++i)
            kopie.push_back(anfragen_[static_cast<size_t>(i)]);
        return kopie;
    }

private:
    void Bedienen()
    {
        while (!ende_) {
            const SOCKET verbindung = accept(lauscher_, nullptr, nullptr);
            if (verbindung == INVALID_SOCKET)
                return;
            std::string anfrage;
            char puffer[4096];
            // TCP may deliver the header in pieces, so reading goes on to the blank line that ends
            // it, or until the client closes or the read fails.
            while (anfrage.find("\r\n\r\n") == std::string::npos) {
                const int n = recv(verbindung, puffer, sizeof(puffer), 0);
                if (n <= 0)
                    break;
                anfrage.append(puffer, static_cast<size_t>(n));
            }
            if (anzahl_ < kHoechstens)
                anfragen_[static_cast<size_t>(anzahl_)] = anfrage.substr(0, anfrage.find("\r\n"));
            // Counted only after the line is stored, so a test that sees the new count also sees
            // the stored text.
            ++anzahl_;
            if (stumm_) {
                // Kept open so that the client runs into its own timeout instead of seeing a
                // closed connection.
                offen_.push_back(verbindung);
                continue;
            }
            const std::string antwort = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                        + std::to_string(seite_.size()) + "\r\nConnection: close\r\n\r\n" + seite_;
            send(verbindung, antwort.data(), static_cast<int>(antwort.size()), 0);
            shutdown(verbindung, SD_SEND);
            closesocket(verbindung);
        }
    }

    static constexpr int kHoechstens = 16;
    std::string seite_;
    bool stumm_;
    SOCKET lauscher_ = INVALID_SOCKET;
    unsigned short port_ = 0;
    std::atomic<bool> ende_{false};
    std::atomic<int> anzahl_{0};
    std::string anfragen_[kHoechstens];
    std::vector<SOCKET> offen_;
    std::thread faden_;
};
