#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"

namespace {

using engine::json_text::Parse;

// Texts whose values the library's own tree parser defines: the data files' reader must
// give the same value, member order included.
const char* const kTexts[] = {
    R"({"b":1,"a":[true,false,null],"c":{"z":-2,"y":18446744073709551615,"x":1.5e3}})",
    R"([[],{},[{}],"\u00e9\ud83d\ude00","",0,-0.0])",
    R"({"k":1,"j":2,"k":3})",                                         // a repeated key: first place, last value
    R"({"k":{"deep":[1,2]},"k":[3]})",                                 // a repeated key changes the value's kind
    R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,)"
    R"("k":11,"l":12,"m":13,"n":14,"o":15,"p":16,"q":17,"b":20,"r":18,"a":21})",  // large: the indexed path
    R"(  42  )",
    R"("text")",
    R"({"layers":[{"tiles":[{"p":{"x":0,"y":0},"walk":true},{"p":{"x":1,"y":0},"walk":false}]}],"next":1})",
};

TEST(JsonText, ReadsEveryValueAsTheLibraryParserDoes) {
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    std::string error;
    nlohmann::ordered_json ordered = Parse<nlohmann::ordered_json>(text, &error);
    EXPECT_TRUE(error.empty());
    nlohmann::ordered_json expectedOrdered = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(ordered.dump(), expectedOrdered.dump());
    nlohmann::json plain = Parse<nlohmann::json>(text);
    EXPECT_EQ(plain, nlohmann::json::parse(text));
  }
}

TEST(JsonText, RefusesWhatIsNotOneJsonValue) {
  for (const char* text : {"", "{", "[1,]", R"({"a" 1})", "1 2", "{} x", R"("\x")", "nul", R"({"a":[1,{"b":}]})",
                           "// note\n{}"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_TRUE(Parse<nlohmann::ordered_json>(text, &error).is_discarded());
    EXPECT_EQ(error, "not valid JSON");
  }
  // A failure deep inside leaves nothing half built for the next read.
  EXPECT_EQ(Parse<nlohmann::ordered_json>(R"({"a":[1,2]})").dump(), R"({"a":[1,2]})");
}

}  // namespace
