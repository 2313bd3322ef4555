/*
 * Builds the plans of the ending's two rooms as plain data, drawn as text grids with one character
 * per cell. In each plan the back, front and stamps grids lie over one another, so a row and
 * column mean the same cell in all three, and their sizes have to agree with the rows and columns
 * given. Both plans leave their exits empty.
 */
#include "ending_rooms.h"

#include <vector>

// Counting from 0, the deck is row 7, columns 9 to 28, and the start stamp at row 6, column 18
// stands right on it. The rope in column 8 begins two rows above the deck, at row 5, and ends at
// row 12, just over the floor, so moving the deck means moving both the rope and the start.
RoomPlan TheEnd() {
    return {.name = "The End",
            .columns = 30,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"),
            .front =
                {
                    "ssssssssssssssssssssssssssssss",
                    "s............................s",
                    "s............................s",
                    "s............................s",
                    "s............................s",
                    "s.......:....................s",
                    "s.......:....................s",
                    "s.......:ffffffffffffffffffffs",
                    "s.......:....................s",
                    "s.......:....................s",
                    "s.......:....................s",
                    "s.......:....................s",
                    "s.......:....................s",
                    "ffffffffffffffffffffffffffffff",
                },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .stamps = {
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..................@...........",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
                "..............................",
            }};
}

// The back wall and the side walls begin together at row 6, leaving rows 0 to 5 as sky. 'S' sits
// at row 5, column 16, the last row where the figure is not covered; one row lower the wall would
// hide it. The start at row 12 rests on the floor in row 13. 'S' and 'A' get their pieces from
// this plan's own legend, and the "Crossroads" plan gives the same letters to other pieces.
RoomPlan TheEnd2() {
    return {.name = "The End 2",
            .columns = 20,
            .rows = 14,
            .back =
                {
                    "wwwwwwwwwwwwwwwwwwww",
                    "wwwwwwwwwwwwwwwwwwww",
                    "wwwwwwwwwwwwwwwwwwww",
                    "wwwwwwwwwwwwwwwwwwww",
                    "wwwwwwwwwwwwwwwwwwww",
                    "wwwwwwwwwwwwwwwwwwww",
                    "bbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbb",
                    "bbbbbbbbbbbbbbbbbbbb",
                },
            .front =
                {
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "....................",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "s..................s",
                    "ffffffffffffffffffff",
                },
            .sideExits = {},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .stamps = {
                "A...................",
                "....................",
                "....................",
                "....................",
                "....................",
                "................S...",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "....................",
                "..........@.........",
                "....................",
            },
            // Halvek's figure, in the open sky over the back wall; the
            // ambient sounds: crickets and the owl by night, the rooster at dawn.
            .ownLegend = {{'S', 19125, 8}, {'A', 1551, 8}}};
}
