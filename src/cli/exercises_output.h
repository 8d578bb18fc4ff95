// orvessa-cli's exercises: the variants of a model written as a worksheet (each variant's data
// and the blank tables to fill in) or an answer key (each compact answer on one line, then the
// full worked run), as text, LaTeX or Markdown; their compact answers as CSV or JSON; and one
// cloze question a variant for a learning platform (Moodle XML). The web edition writes the same
// bytes through the same functions.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "kinds/variants.h"

namespace orv::cli {

struct ExerciseSheet {
    std::string format = "text";  // text, latex, markdown, json, csv or moodle
    bool key = false;             // the answer key rather than the worksheet (text, latex, markdown)
    std::string title;            // the template's file name; empty for standard input
    std::uint64_t seed = 1;
};

// The formats an exercise sheet is written in.
bool isExerciseFormat(const std::string& format);

void writeExercises(const kinds::Variants& variants, const ExerciseSheet& sheet, std::ostream& out);
std::string exercisesText(const kinds::Variants& variants, const ExerciseSheet& sheet);

// The cloze answer of a number: the value rounded to six decimals, as Moodle reads it ("3.5",
// "0.333333").
std::string clozeNumber(const std::string& exact);

}  // namespace orv::cli
