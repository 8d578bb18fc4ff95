// Plans and check numbers of a transportation run written compactly for the tests: rows joined
// by " / ", cells by a blank, "." where the grid holds nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "transport/transport_method.h"
#include "transport/transport_text.h"

namespace transport_test {

template <typename Value, typename Writer>
std::string gridText(const std::vector<std::vector<std::optional<Value>>>& grid, Writer write) {
    std::string text;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (i > 0) text += " / ";
        for (std::size_t j = 0; j < grid[i].size(); ++j) {
            if (j > 0) text += ' ';
            text += grid[i][j] ? write(*grid[i][j]) : ".";
        }
    }
    return text;
}

inline std::string planText(const orv::transport::Plan& plan) {
    return gridText(plan, [](const orv::transport::Rational& r) { return orv::transport::amountText(r); });
}

inline std::string checksText(const orv::transport::TransportStep& step) {
    return gridText(step.checks, [](const orv::transport::MValue& m) { return orv::transport::mText(m); });
}

inline orv::transport::TransportModel modelOf(const std::string& text) {
    auto parsed = orv::transport::parseTransport(text);
    if (!parsed.model) throw std::runtime_error("not a table: " + parsed.fault->message);
    return *parsed.model;
}

}  // namespace transport_test
