// A build step, not part of any program: draws the game's table as the game shows it at its start
// and the program icon, into the folder named on the command line (table.png, rolvenna.png).
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "kit/ui/program_icon.h"
#include "table/table_picture.h"
#include "table/ui/qt_text_renderer.h"
#include "vocab/game_state.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: rv_installer_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    rv::GameState state;
    rv::QtTextRenderer text;
    rv::TablePicture table(text);
    table.BuildChipAndDiceImages(state);
    table.SampleReferenceColors(state);
    table.DrawLayout(state);
    table.RedrawTable(state, state.Bets.CurrentSpot);
    const rv::RasterImage& source = table.Picture;
    QImage image(source.Width(), source.Height(), QImage::Format_RGB32);
    for (int y = 0; y < source.Height(); ++y) {
        const uint32_t* from = source.Row(y);
        auto* to = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < source.Width(); ++x)
            to[x] = 0xFF000000u | from[x];
    }
    if (!image.save(folder + "/table.png") || !rv::ProgramIcon(128).save(folder + "/rolvenna.png")) {
        std::fprintf(stderr, "rv_installer_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
