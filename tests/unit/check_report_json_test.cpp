// The checker's JSON report is read by machines: whatever a scene's texts
// hold, it parses, and every finding comes back as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/escape_check/report.h"

namespace {

TEST(CheckReportJson, FindingsWithAnyTextParseBack) {
  escape_check::Report r;
  r.scene = "assets/scenes/odd \"name\".yaml";
  r.explored = true;
  r.errors = {{"text", "Room_01/Sign", "a quote \" a backslash \\ a tab\t a newline\n and \x01"},
              {"load", "Room_02", "Japanese stays readable: 鍵"}};
  r.deadEndCount = 1;
  r.deadEnds = {{"Room_03", "", "Item002", {"Item001", "Item002"}, {"RightArrow", "Room_03/Box"}, ""}};
  r.seconds = 1.23456;
  r.monkey.ran = true;
  r.monkey.seed = 4294967295u;
  r.monkey.violations = {{"monkey", "Room_04", "broken UTF-8 \xff\xfe here"}};
  const std::string text = escape_check::ToJson({r});
  const auto json = nlohmann::json::parse(text);  // throws on a malformed report
  ASSERT_EQ(json.size(), 1u);
  const auto& j = json[0];
  EXPECT_EQ(j["scene"], r.scene);
  EXPECT_EQ(j["ok"], false);
  ASSERT_EQ(j["errors"].size(), 2u);
  EXPECT_EQ(j["errors"][0]["message"], r.errors[0].message);
  EXPECT_EQ(j["errors"][1]["message"], r.errors[1].message);
  EXPECT_NE(text.find("鍵"), std::string::npos) << "non-ASCII text is written as it is";
  EXPECT_EQ(j["dead_ends"][0]["held"], (std::vector<std::string>{"Item001", "Item002"}));
  EXPECT_EQ(j["dead_ends"][0]["taps"][1], "Room_03/Box");
  EXPECT_EQ(j["dead_ends"][0]["selected"], "Item002");
  EXPECT_DOUBLE_EQ(j["seconds"].get<double>(), 1.235);
  EXPECT_EQ(j["monkey"]["seed"], 4294967295u);
  // Bytes that are not UTF-8 become U+FFFD rather than breaking the file.
  EXPECT_EQ(j["monkey"]["violations"][0]["message"], "broken UTF-8 \xef\xbf\xbd\xef\xbf\xbd here");
}

}  // namespace
