// The private print system every whole-program print test shares: one scheduler for the whole
// test program, running before the program first asks for printers, so that Qt's printing finds
// it through CUPS_SERVER. A scheduler that cannot start fails every test that needs it (a
// failure in this set-up would only mark the tests skipped).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/cups_server.h"

class CupsEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        Server = std::make_unique<CupsServer>();
        Server->Start();
    }
    void TearDown() override { Server.reset(); }

    static inline std::unique_ptr<CupsServer> Server;
};

// Registered once, whichever test files include this.
[[maybe_unused]] inline ::testing::Environment* const kCupsEnvironment =
    ::testing::AddGlobalTestEnvironment(new CupsEnvironment);
