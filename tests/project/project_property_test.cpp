// The network drawn from random activity tables with shared and overlapping predecessor sets:
// one start and one end event, numbers increasing along every arc, no two arcs on one pair of
// events, and ways between the activities' arcs exactly where the table's precedence is, no
// precedence lost and none added by a dummy; the times those of a pass over the table itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "project/project_method.h"

namespace orv::project {
namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A table of `n` activities, each after some of the ones before it: a set taken over from an
// earlier activity, that set and more, or a few at random.
std::string randomTable(std::mt19937& random, int n) {
    const auto below = [&](int k) { return std::uniform_int_distribution<int>(0, k - 1)(random); };
    std::vector<std::vector<int>> sets;
    std::string text = "cpm\r\n";
    for (int b = 0; b < n; ++b) {
        std::set<int> set;
        if (b > 0) {
            const int how = below(4);
            if (how == 0 && !sets.empty()) {
                const auto& other = sets[at(below(static_cast<int>(sets.size())))];
                set.insert(other.begin(), other.end());
            } else if (how == 1 && !sets.empty()) {
                const auto& other = sets[at(below(static_cast<int>(sets.size())))];
                set.insert(other.begin(), other.end());
                set.insert(below(b));
            } else if (how == 2) {
                for (int k = below(4); k > 0; --k) set.insert(below(b));
            }
        }
        // Predecessors of b are before it, so the table has no cycle.
        std::erase_if(set, [b](int a) { return a >= b; });
        sets.emplace_back(set.begin(), set.end());
        std::string list;
        for (const int a : set) list += (list.empty() ? "" : ", ") + std::string("W") + std::to_string(a);
        text += "W" + std::to_string(b) + " " + std::to_string(below(9)) + " " + (list.empty() ? "-" : list) + "\r\n";
    }
    return text;
}

TEST(ProjectProperty, NetworksKeepThePrecedenceExactly) {
    std::mt19937 random(35);
    int dummies = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const int n = trial % 50 == 0 ? kMostActivities : 1 + static_cast<int>(random() % 30);
        const ProjectParse parse = parseProject(randomTable(random, n));
        ASSERT_TRUE(parse.model) << parse.fault->message;
        const ProjectModel& model = *parse.model;
        const ProjectRun run = solveProject(model);
        const Network& network = run.network;
        const int events = network.events();
        std::vector<int> in(at(events), 0), out(at(events), 0);
        std::set<std::pair<int, int>> pairs;
        for (std::size_t k = 0; k < network.arcs.size(); ++k) {
            const Arc& arc = network.arcs[k];
            ASSERT_LT(arc.tail, arc.head) << "trial " << trial;
            ASSERT_LT(network.numbers[at(arc.tail)], network.numbers[at(arc.head)]);
            ASSERT_TRUE(pairs.insert({arc.tail, arc.head}).second) << "two arcs join one pair of events, trial " << trial;
            ++out[at(arc.tail)], ++in[at(arc.head)];
        }
        ASSERT_EQ(std::count(in.begin(), in.end(), 0), 1);
        ASSERT_EQ(std::count(out.begin(), out.end(), 0), 1);
        ASSERT_EQ(in[0], 0);
        ASSERT_EQ(out[at(events - 1)], 0);

        // The table's precedence, closed: before[b][a] when a must finish before b starts.
        const std::size_t size = model.activities.size();
        std::vector<std::vector<bool>> before(size, std::vector<bool>(size, false));
        for (std::size_t b = 0; b < size; ++b) {
            for (const int a : model.activities[b].predecessors) {
                before[b][at(a)] = true;
                for (std::size_t c = 0; c < size; ++c) before[b][c] = before[b][c] || before[at(a)][c];
            }
        }
        // Ways in the network from each event.
        std::vector<std::vector<bool>> reach(at(events), std::vector<bool>(at(events), false));
        for (int v = events - 1; v >= 0; --v) {
            reach[at(v)][at(v)] = true;
            for (const Arc& arc : network.arcs) {
                if (arc.tail != v) continue;
                for (int w = 0; w < events; ++w) reach[at(v)][at(w)] = reach[at(v)][at(w)] || reach[at(arc.head)][at(w)];
            }
        }
        std::vector<const Arc*> arcOf(size);
        for (const Arc& arc : network.arcs) {
            if (!arc.dummy()) arcOf[at(arc.activity)] = &arc;
        }
        for (std::size_t a = 0; a < size; ++a) {
            for (std::size_t b = 0; b < size; ++b) {
                if (a == b) continue;
                ASSERT_EQ(reach[at(arcOf[a]->head)][at(arcOf[b]->tail)], static_cast<bool>(before[b][a]))
                    << "W" << a << " before W" << b << ", trial " << trial;
            }
        }

        // A forward and a backward pass over the table itself.
        std::vector<Rational> es(size), lf(size);
        Rational duration = 0;
        for (std::size_t b = 0; b < size; ++b) {
            for (const int a : model.activities[b].predecessors) es[b] = std::max(es[b], Rational(es[at(a)] + model.activities[at(a)].duration));
            duration = std::max(duration, Rational(es[b] + model.activities[b].duration));
        }
        for (std::size_t a = size; a-- > 0;) {
            lf[a] = duration;
            for (std::size_t b = a + 1; b < size; ++b) {
                const auto& p = model.activities[b].predecessors;
                if (std::find(p.begin(), p.end(), static_cast<int>(a)) != p.end()) lf[a] = std::min(lf[a], Rational(lf[b] - model.activities[b].duration));
            }
        }
        ASSERT_EQ(run.duration, duration);
        for (std::size_t a = 0; a < size; ++a) {
            ASSERT_EQ(run.times[a].es, es[a]) << "W" << a << ", trial " << trial;
            ASSERT_EQ(run.times[a].lf, lf[a]) << "W" << a << ", trial " << trial;
            ASSERT_EQ(run.times[a].critical, lf[a] - es[a] == model.activities[a].duration);
        }
        dummies += network.dummies();
    }
    RecordProperty("dummies", dummies);
}

}  // namespace
}  // namespace orv::project
