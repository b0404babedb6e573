/*
 * Splits each rectangle the hole overlaps into full-width bands above and below it and side bands
 * level with it.
 */
#include "base/rect_difference.h"

std::vector<TRect> CutOut(const std::vector<TRect>& pieces, const TRect& hole) {
    std::vector<TRect> left;
    for (const TRect& piece : pieces) {
        const TRect cut = IntersectRects(piece, hole);
        if (IsEmptyRect(cut)) {
            left.push_back(piece);
            continue;
        }
        // Piece (0,0,10,10) and hole (2,3,5,6) give (0,0,10,3), (0,3,2,6), (5,3,10,6) and
        // (0,6,10,10).
        const TRect bands[] = {
            {piece.Left, piece.Top, piece.Right, cut.Top},
            {piece.Left, cut.Top, cut.Left, cut.Bottom},
            {cut.Right, cut.Top, piece.Right, cut.Bottom},
            {piece.Left, cut.Bottom, piece.Right, piece.Bottom},
        };
        for (const TRect& band : bands)
            if (!IsEmptyRect(band)) left.push_back(band);
    }
    return left;
}
