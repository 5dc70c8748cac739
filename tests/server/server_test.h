/*
 * Joins GoogleTest's fixture to a fresh `TestServer`, which as a base class is running before Ann
 * and Bob create their accounts on it.
 */
#pragma once

#include "server/test_server.h"

#include <gmock/gmock.h>

namespace qorva::server {

using namespace std::chrono_literals;
using testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::SizeIs;

inline constexpr const char* SAVE_SCORE = "/game/v1/saveScore";

struct ServerTest : testing::Test, TestServer {
    const Content& content = shippedContent();
    TestPlayer ann{*this, "Ann"}, bob{*this, "Bob"};
};

} // namespace qorva::server
