// The paper table, in micrometres, portrait dimensions as the paper code defines them.
#include "layout/paper_table.h"

const std::array<PaperEntry, 39> PaperTable{{
    {1, 215900, 279400},   // Letter
    {2, 215900, 279400},   // Letter small
    {3, 279400, 431800},   // Tabloid
    {4, 431800, 279400},   // Ledger
    {5, 215900, 355600},   // Legal
    {6, 139700, 215900},   // Statement
    {7, 190500, 266700},   // Executive
    {8, 297000, 420000},   // A3
    {9, 210000, 297000},   // A4
    {10, 210000, 297000},  // A4 small
    {11, 148000, 210000},  // A5
    {12, 250000, 354000},  // B4
    {13, 182000, 257000},  // B5
    {14, 215900, 330200},  // Folio
    {15, 215000, 275000},  // Quarto
    {16, 254000, 355600},  // 10x14
    {17, 279400, 431800},  // 11x17
    {18, 215900, 279400},  // Note
    {19, 98425, 225425},   // Envelope #9
    {20, 104775, 241300},  // Envelope #10
    {21, 114300, 263525},  // Envelope #11
    {22, 114300, 279400},  // Envelope #12
    {23, 127000, 292100},  // Envelope #14
    {27, 110000, 220000},  // Envelope DL
    {29, 324000, 458000},  // Envelope C3
    {30, 229000, 324000},  // Envelope C4
    {28, 162000, 229000},  // Envelope C5
    {31, 114000, 162000},  // Envelope C6
    {32, 114000, 229000},  // Envelope C65
    {33, 250000, 353000},  // Envelope B4
    {34, 176000, 250000},  // Envelope B5
    {35, 176000, 125000},  // Envelope B6
    {36, 110000, 230000},  // Envelope Italy
    {37, 98425, 190500},   // Envelope Monarch
    {38, 92075, 165100},   // Envelope 6 3/4
    {39, 377825, 279400},  // US standard fanfold
    {40, 215900, 304800},  // German standard fanfold
    {41, 215900, 330200},  // German legal fanfold
    {0, 0, 0},
}};

const PaperEntry* FindPaper(std::int32_t code) {
    for (const PaperEntry& row : PaperTable) {
        if (row.Code == 0) {
            break;
        }
        if (row.Code == code) {
            return &row;
        }
    }
    return nullptr;
}
