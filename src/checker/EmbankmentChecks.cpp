/*
 * Checks the values of embankment records against fixed limits and posts a numbered message for
 * each limit broken. CROWN, STABERM and TEMPLATE are each checked from the current record alone.
 * The CLPROFILE table spans several records: OpenClprofile empties the shared point arrays,
 * ClprofileRow adds points for each row, and EndClprofile judges the whole profile, so they must
 * be called in that order.
 */
#include "EmbankmentChecks.h"

#include <string_view>

#include "ElementLookup.h"
#include "FieldReaders.h"
#include "MessagePosting.h"

namespace vetra {
namespace {

void PostProfile(RunState& s, int code, int field, int item, float value) {
    PostHere(s, code, KeywordText(Kw::CLPROFILE), 28, 1, field, item, value);
}

}  // namespace

void CheckCrown(RunState& s) {
    const float crown = CurrentField(s, 11, 20);
    if (crown < 0.0f) PostOwn(s, 3158, 29, 1, 1, 1, crown);
    if (crown > 9.0f) PostOwn(s, 2043, 29, 1, 1, 1, crown);
}

void CheckStaberm(RunState& s) {
    const float u = CurrentField(s, 11, 20);
    const float w = CurrentField(s, 21, 30);
    const float c = CurrentField(s, 31, 40);
    const float d = CurrentField(s, 41, 50);
    const float e = CurrentField(s, 51, 60);
    const std::string_view word = "STABERM   ";
    if (u < 0.0f) PostHere(s, 3161, word, 29, 1, 6, 1, u);
    if (u > 30.0f) PostHere(s, 2049, word, 29, 1, 6, 1, u);
    if (w < 0.0f) PostHere(s, 3162, word, 29, 1, 7, 2, w);
    if (w > 50.0f) PostHere(s, 2050, word, 29, 1, 7, 2, w);
    // A blank field reads as 0, so leaving all three fields blank posts this message.
    if (c + d + e == 0.0f) PostHere(s, 3163, word, 29, 1, 8, 3, c);
    if (u + w == 0.0f) PostHere(s, 3164, word, 29, 1, 6, 1, 0.0f);
}

void CheckTemplate(RunState& s) {
    const float s1 = CurrentField(s, 21, 30);
    const float s2 = CurrentField(s, 31, 40);
    const float wave = CurrentField(s, 41, 50);
    const float b = CurrentField(s, 51, 60);
    const float v = CurrentField(s, 61, 70);
    if (b < 0.0f) PostOwn(s, 3161, 29, 1, 6, 1, b);
    if (b > 30.0f) PostOwn(s, 2049, 29, 1, 6, 1, b);
    if (wave > 30.0f) PostOwn(s, 2044, 29, 1, 3, 4, wave);
    if (b > 0.0f && v == 0.0f) PostOwn(s, 3163, 29, 1, 8, 3, v);
    // The bands do not overlap, so a value gets one message at most: 0 posts 3159, 1.5 posts 2045,
    // 4.5 posts 2046, and 2 through 4 pass.
    if (s1 <= 0.0f) {
        PostOwn(s, 3159, 29, 1, 4, 2, s1);
    } else if (s1 < 2.0f) {
        PostOwn(s, 2045, 29, 1, 4, 2, s1);
    }
    if (s1 > 4.0f) PostOwn(s, 2046, 29, 1, 4, 2, s1);
    if (s2 <= 0.0f) {
        PostOwn(s, 3160, 29, 1, 5, 3, s2);
    } else if (s2 < 2.0f) {
        PostOwn(s, 2047, 29, 1, 5, 3, s2);
    }
    if (s2 > 4.0f) PostOwn(s, 2048, 29, 1, 5, 3, s2);
}

void OpenClprofile(RunState& s) {
    s.TableType = 11;
    s.TableRowCount = 0;
    s.CenterlineDistance.fill(0.0f);
    s.CenterlineElevation.fill(0.0f);
}

void ClprofileRow(RunState& s) {
    // The profile holds 99 points (33 rows); points beyond them are not kept.
    for (int first = 11; first <= 51; first += 20) {
        if (s.TableRowCount >= kCenterlinePoints) return;
        ++s.TableRowCount;
        // Each row gives three pairs, from columns 11-30, 31-50 and 51-70. The count is raised
        // first, so points start at index 1, and blank pairs are stored as zeros.
        s.CenterlineDistance[s.TableRowCount] = CurrentField(s, first, first + 9);
        s.CenterlineElevation[s.TableRowCount] = CurrentField(s, first + 10, first + 19);
    }
}

void EndClprofile(RunState& s) {
    int n = s.TableRowCount;
    if (n < 1) {
        PostProfile(s, 3153, 3, 1, 0.0f);
        return;
    }
    // Blank pairs at the end of the last row were counted as points and are taken off here. Four
    // filled points in two rows arrive as 6 and leave as 4; a blank pair between filled ones
    // stays.
    while (n > 0 && !(s.CenterlineDistance[n] + s.CenterlineElevation[n] > 0.0f))
        --n;
    s.TableRowCount = n;
    if (n < 3) {
        PostProfile(s, 3154, 1, 1, static_cast<float>(n));
    } else if (s.CenterlineElevation[1] == 0.0f) {
        PostProfile(s, 3157, 4, 1, s.CenterlineElevation[1]);
    }
    if (n > 3) {
        for (int i = 2; i <= n; ++i) {
            // Distances must strictly increase: with 0, 50, 50, 80 the third point posts 3155 as
            // item 3. The loop stops at its first message, so one bad point does not set off a
            // series.
            if (!(s.CenterlineDistance[i] > s.CenterlineDistance[i - 1])) {
                PostProfile(s, 3155, 3, i, s.CenterlineDistance[i]);
                break;
            }
            if (s.CenterlineElevation[i] <= 0.0f) {
                PostProfile(s, 3157, 4, i, s.CenterlineElevation[i]);
                break;
            }
        }
    }
}

}  // namespace vetra
