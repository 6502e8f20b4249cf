// The government publishes its list in Shift_JIS (code page 932); it reads as the UTF-8 one.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "calendar/holiday_list.h"

namespace youbi {
namespace {

std::string ShiftJis(const std::string& utf8) {
    iconv_t converter = iconv_open("CP932", "UTF-8");
    // Two bytes of output per byte of input are enough: a character takes at most two bytes in
    // CP932 and at least one in UTF-8.
    std::string out(utf8.size() * 2, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* next = out.data();
    std::size_t outLeft = out.size();
    // The call moves the pointers forward and lowers the counts, so outLeft ends as the unused
    // tail, which is cut off below.
    const std::size_t done = iconv(converter, &in, &inLeft, &next, &outLeft);
    iconv_close(converter);
    EXPECT_NE(done, static_cast<std::size_t>(-1));
    out.resize(out.size() - outLeft);
    return out;
}

TEST(HolidayListShiftJis, ReadsAsTheUtf8List) {
    const std::string utf8 =
        "国民の祝日・休日月日,国民の祝日・休日名称\r\n2028/1/1,元日\r\n2028/3/20,春分の日\r\n"
        "2028/5/3,憲法記念日\r\n2028/5/4,みどりの日\r\n2028/5/5,こどもの日\r\n";
    const std::string bytes = ShiftJis(utf8);
    // If the conversion had changed nothing, the reader would only see UTF-8 again and the test
    // would prove nothing.
    ASSERT_NE(bytes, utf8);
    HolidayListProblem problem;
    const std::optional<HolidayList> list = ReadHolidayList(bytes, problem);
    ASSERT_TRUE(list) << problem.reason;
    ASSERT_EQ(list->days.size(), 5u);
    EXPECT_EQ(list->days[1].name, "春分の日");
    EXPECT_EQ(list->days[3].name, "みどりの日");
    EXPECT_EQ(list->days[4].name, "こどもの日");
}

}  // namespace
}  // namespace youbi
