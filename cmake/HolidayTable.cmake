# cmake -DINPUT=<list.csv> -DOUTPUT=<file.cpp> -P HolidayTable.cmake
# Writes the government's holiday list (UTF-8, "YYYY/M/D,名称" a line after a header) as a
# compiled table of dates and names as the file gives them, so that the program reads no text
# at start. The table is checked against what ReadHolidayList makes of the same file.
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(rows "")
set(count 0)
foreach(line IN LISTS lines)
    string(REGEX REPLACE "[ \t\r]+$" "" line "${line}")
    if(line STREQUAL "")
        continue()
    endif()
    if(count EQUAL 0 AND NOT line MATCHES "^[0-9]")
        continue()  # the header, which names the columns
    endif()
    if(NOT line MATCHES "^([0-9][0-9][0-9][0-9])/([0-9][0-9]?)/([0-9][0-9]?),([^\",\\\\]+)$")
        message(FATAL_ERROR "${INPUT}: not a line of the form YYYY/M/D,NAME: ${line}")
    endif()
    string(APPEND rows "    {${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, \"${CMAKE_MATCH_4}\"},\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${INPUT}: no holidays in the list")
endif()
get_filename_component(inputName "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from ${inputName}; do not edit.
#include \"calendar/internal/built_in_holiday_rows.h\"

namespace youbi {
namespace {
constexpr BuiltInHolidayRow kRows[${count}] = {
${rows}};
}  // namespace

std::span<const BuiltInHolidayRow> BuiltInHolidayRows() {
    return kRows;
}

}  // namespace youbi
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
