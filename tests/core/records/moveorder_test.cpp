// The order renames are carried out in: whatever waits on a name, letter case
// ignored, goes after the move that frees it; a ring goes round through a
// parking name; independent moves go in their own order.
#include "core/records/moveorder.h"

#include <QList>
#include <QSet>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <gtest/gtest.h>
#include <numeric>

namespace {

struct Move
{
    QByteArray from;
    QByteArray to;
};

struct Case
{
    const char *name;
    QList<Move> moves;
    QList<QByteArray> failing; // steps ("from>to") that fail; a step onto a name held fails too
    QList<QByteArray> steps; // "from>to" in the order carried out
    QList<QByteArray> endsAt; // where each move's file is at the end, by move
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

class MoveOrderCases : public testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(MoveOrderCases, CarriesOutInAnOrderNoneWaitsIn)
{
    const Case &c = GetParam();
    // The folder's names, case kept.
    QSet<QByteArray> names;
    for (const Move &m : c.moves)
        names.insert(m.from);
    QList<QByteArray> steps;
    QList<QByteArray> endsAt(c.moves.size());
    QList<int> told;
    MoveOrder::carryOut(
        c.moves.size(), [&](qsizetype i) { return c.moves[i].from; }, [&](qsizetype i) { return c.moves[i].to; },
        [](qsizetype i) { return QByteArray(".park-") + QByteArray::number(i); },
        [&](qsizetype, const QByteArray &from, const QByteArray &to, bool) {
            steps.append(from + '>' + to);
            if (c.failing.contains(steps.last()) || names.contains(to))
                return EEXIST;
            names.remove(from);
            names.insert(to);
            return 0;
        },
        [&](qsizetype i, int, const QByteArray &at) {
            told.append(int(i));
            endsAt[i] = at;
        });
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(endsAt, c.endsAt);
    std::sort(told.begin(), told.end());
    QList<int> each(c.moves.size());
    std::iota(each.begin(), each.end(), 0);
    EXPECT_EQ(told, each) << "every move is told of once";
}

INSTANTIATE_TEST_SUITE_P(
    MoveOrder, MoveOrderCases,
    testing::Values(
        Case{"independent moves in their own order",
             {{"a", "x"}, {"b", "y"}, {"c", "z"}},
             {},
             {"a>x", "b>y", "c>z"},
             {"x", "y", "z"}},
        Case{"a change of letter case waits on nothing", {{"a", "A"}, {"b", "B"}}, {}, {"a>A", "b>B"}, {"A", "B"}},
        Case{"a chain from its free end",
             {{"a", "b"}, {"b", "c"}, {"c", "d"}},
             {},
             {"c>d", "b>c", "a>b"},
             {"b", "c", "d"}},
        Case{"a chain whose names differ in letter case", {{"a", "B"}, {"b", "c"}}, {}, {"b>c", "a>B"}, {"B", "c"}},
        Case{"a ring through a parking name",
             {{"a", "b"}, {"b", "a"}},
             {},
             {"a>.park-0", "b>a", ".park-0>b"},
             {"b", "a"}},
        Case{"a failed move frees its waiter to try", {{"a", "b"}, {"b", "c"}}, {"b>c"}, {"b>c", "a>b"}, {"a", "b"}},
        Case{"a parked file that can't take its target goes back",
             {{"a", "b"}, {"b", "a"}},
             {"b>a"},
             {"a>.park-0", "b>a", ".park-0>b", ".park-0>a"},
             {"a", "b"}},
        Case{"a failed independent move stays", {{"a", "x"}, {"b", "y"}}, {"a>x"}, {"a>x", "b>y"}, {"a", "y"}}),
    [](const testing::TestParamInfo<Case> &info) {
        std::string name = info.param.name;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
