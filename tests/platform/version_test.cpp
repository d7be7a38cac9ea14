#include "platform/version.h"

#include <string>

#include <gtest/gtest.h>

namespace vh::platform {
namespace {

TEST(Version, CommentsNameTheProjectSettings) {
  const std::string expected = std::string(project_web_address) + " and " +
                               std::string(project_chat_channel) + " on " +
                               std::string(project_chat_network);
  EXPECT_EQ(comments, expected);
}

}  // namespace
}  // namespace vh::platform
