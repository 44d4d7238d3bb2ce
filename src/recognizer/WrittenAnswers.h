#pragma once
// Written answers for end-to-end recognizer tests: characters drawn with the
// stroke synthesiser side by side on a line, turned into the request a board
// would send (one area per character, padded boxes, sorted by left edge).
//
//   WrittenAnswer w(/*seed*/ 3);
//   w.digit(2).digit(4).digit(5);            // "245"
//   RecognitionReply r = vecl.mg(w.request());
#include "recognizer/StrokeSynth.h"

#include "recognizer/AreaRecord.h"
#include "recognizer/RecognitionRequest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class WrittenAnswer {
public:
    // A glyph drawn into the synthesiser in its unit frame (height 1); its
    // width in glyph units follows.
    using Glyph = std::pair<std::function<void(StrokeSynth&)>, double>;

    explicit WrittenAnswer(unsigned seed = 1, double height = 150) : mSynth(seed), mHeight(height)
    {
        mSynth.setHeight(height).setJitter(0.8).setSlant(0.05);
    }

    // The digit in a plain print form.
    WrittenAnswer& digit(int d) { return add(glyph(d)); }
    // Any glyph, e.g. one of the alternative forms below.
    WrittenAnswer& add(const Glyph& g, double top = 0, double scale = 1)
    {
        mSynth.clear();
        mSynth.setHeight(mHeight * scale).setOrigin(mX, mY + top * mHeight);
        g.first(mSynth);
        mAreas.push_back(areaOf(mSynth.strokes()));
        mX += g.second * mHeight * scale + 0.35 * mHeight;
        return *this;
    }
    // A minus: a flat bar at mid height of the line.
    WrittenAnswer& minus()
    {
        return add({[](StrokeSynth& s) { s.begin().line(0, 0.5, 0.45, 0.52).end(); }, 0.45});
    }
    // A comma: a short low tick below the line's baseline.
    WrittenAnswer& comma()
    {
        return add({[](StrokeSynth& s) { s.begin().line(0.06, 0.88, 0, 1.08).end(); }, 0.06});
    }

    const RecognitionRequest& request() const { return mAreas; }

    // Print forms of the ten digits.
    static Glyph glyph(int d)
    {
        switch (d) {
            case 0:
                return {[](StrokeSynth& s) { s.begin().arc(0.3, 0.5, 0.3, 0.5, -90, 360).end(); }, 0.6};
            case 1:
                return {[](StrokeSynth& s) { s.begin().line(0.1, 0.2, 0.3, 0).line(0.3, 0, 0.3, 1).end(); }, 0.3};
            case 2:
                return {
                    [](StrokeSynth& s) {
                        s.begin().arc(0.3, 0.28, 0.28, 0.26, 190, 215).line(0.5, 0.45, 0, 1).line(0, 1, 0.6, 1).end();
                    },
                    0.6};
            case 3:
                return {[](StrokeSynth& s) {
                            s.begin().arc(0.28, 0.25, 0.27, 0.23, 200, 250).arc(0.28, 0.73, 0.3, 0.27, -90, 250).end();
                        },
                        0.6};
            case 4:
                return fourOpen();
            case 5:
                return fiveOneStroke();
            case 6:
                return {[](StrokeSynth& s) {
                            s.begin().arc(0.55, 0.55, 0.5, 0.55, 235, -110).arc(0.3, 0.72, 0.28, 0.28, 90, -360).end();
                        },
                        0.6};
            case 7:
                return {[](StrokeSynth& s) { s.begin().line(0, 0, 0.6, 0).line(0.6, 0, 0.2, 1).end(); }, 0.6};
            case 8:
                return {[](StrokeSynth& s) {
                            s.begin().arc(0.3, 0.25, 0.22, 0.25, 90, -360).end();
                            s.begin().arc(0.3, 0.74, 0.28, 0.26, 270, 360).end();
                        },
                        0.6};
            default:
                return {
                    [](StrokeSynth& s) { s.begin().arc(0.3, 0.3, 0.28, 0.28, 0, -360).line(0.58, 0.3, 0.5, 1).end(); },
                    0.6};
        }
    }
    // 4 with an open top: down-stroke and bar in one stroke, then the stem.
    static Glyph fourOpen()
    {
        return {[](StrokeSynth& s) {
                    s.begin().line(0.3, 0, 0, 0.65).line(0, 0.65, 0.65, 0.65).end();
                    s.begin().line(0.48, 0.3, 0.48, 1).end();
                },
                0.65};
    }
    // 4 with a closed top: the slanted side joins the stem at its top.
    static Glyph fourClosed()
    {
        return {[](StrokeSynth& s) {
                    s.begin().line(0.45, 0, 0, 0.65).line(0, 0.65, 0.65, 0.65).end();
                    s.begin().line(0.45, 0, 0.45, 1).end();
                },
                0.65};
    }
    // 5 in one stroke: the flag drawn first, then down and round the belly.
    static Glyph fiveOneStroke()
    {
        return {
            [](StrokeSynth& s) {
                s.begin().line(0.55, 0, 0.08, 0).line(0.08, 0, 0.05, 0.45).arc(0.28, 0.7, 0.28, 0.3, 240, 250).end();
            },
            0.6};
    }
    // 5 in two strokes: down and round the belly, then the flag on top.
    static Glyph fiveTwoStrokes()
    {
        return {[](StrokeSynth& s) {
                    s.begin().line(0.08, 0, 0.05, 0.45).arc(0.28, 0.7, 0.28, 0.3, 240, 250).end();
                    s.begin().line(0.08, 0, 0.58, 0).end();
                },
                0.6};
    }

    // The area a board sends for these strokes: padded box around every point.
    static AreaRecord areaOf(const std::vector<StrokeSynth::Stroke>& strokes)
    {
        AreaRecord a;
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (const auto& s : strokes) {
            Stroke flat;
            for (const auto& [x, y] : s) {
                flat.push_back(x);
                flat.push_back(y);
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
            a.vectors.push_back(std::move(flat));
        }
        a.topLeftX = minX - AreaRecord::PADDING;
        a.topLeftY = minY - AreaRecord::PADDING;
        a.bottomRightX = maxX + AreaRecord::PADDING;
        a.bottomRightY = maxY + AreaRecord::PADDING;
        return a;
    }

private:
    StrokeSynth mSynth;
    double mHeight;
    double mX = 100;
    double mY = 100;
    RecognitionRequest mAreas;
};
