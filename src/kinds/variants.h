// Variants of a model for exercises: the template's numbers drawn anew from a seed, each
// variant kept only when its run by the chosen method is like the template's and every number a
// student writes is within the bounds; the same seed gives the same variants on every build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exercises/exercise.h"
#include "exercises/nice_bounds.h"
#include "kinds/model_kinds.h"

namespace orv::kinds {

struct VariantRequest {
    int count = 1;
    std::uint64_t seed = 1;
    exercises::NiceBounds bounds{};
    SolveChoices choices{};  // the method, as for the template's own solve
    // The draws tried for each variant asked before the search gives up.
    int drawsPerVariant = 500;
};

struct Variant {
    int number = 0;  // from 1
    std::string text;
    Checked checked;
    Run run;
    exercises::CompactAnswer answer;
};

struct Variants {
    const Kind* kind = nullptr;
    SolveChoices choices{};  // the choices every run was solved by
    Run model;               // the template's run
    std::vector<Variant> variants;
    // Why there are fewer variants than asked, in words; empty when every one was found.
    std::string failure;
    int draws = 0;  // the sets of numbers tried
};

// The largest count of variants one request makes.
inline constexpr int kMostVariants = 500;

Variants makeVariants(const std::string& text, const VariantRequest& request);

// The compact answer and the blank tables of a solved run of the kind.
exercises::CompactAnswer answerOf(const Kind& kind, const Run& run, const std::string& text);
exercises::BlankFrames blanksOf(const Kind& kind, const Run& run);

}  // namespace orv::kinds
