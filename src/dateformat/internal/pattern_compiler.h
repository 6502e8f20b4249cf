// The reading half of the formatter: every rule of the pattern language, applied once to a
// pattern, handing what it finds to a sink as steps. CompilePattern's sink (ProgramSink)
// stores them in a CompiledPattern.
//
// A sink has:
//   bool Done() const;  // nothing the compiler finds from now on can reach the output
//   void Literal(const char* text, std::size_t count, std::size_t charBytes,
//                std::size_t charWidth);  // count characters of one shape, converted
//   void Field(StepKind kind, int digits);  // a number, a name or an era step
//   void HalfDayLetters(const char* morning, const char* afternoon, std::size_t size);
//   void BeginUnlessTimeOfDay();  // what follows up to the End is left out at midnight
//   void EndUnlessTimeOfDay();
//   void LayoutRead();  // a layout of the tables is expanded, or would be but for the depth
#pragma once

#include <string_view>

#include "text/code_page.h"
#include "dateformat/locale_tables.h"

namespace youbi {

class ProgramSink;

// `page` is tables.AnsiCodePage, looked up by the caller.
template <typename Sink>
void CompilePatternInto(std::string_view pattern, const DateLocaleTables& tables,
                        const CodePage& page, Sink& sink);

extern template void CompilePatternInto<ProgramSink>(std::string_view, const DateLocaleTables&,
                                                     const CodePage&, ProgramSink&);

}  // namespace youbi
