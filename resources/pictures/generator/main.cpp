// Makes the app's pictures from the manifest: sarangbang_pictures MANIFEST OUT_DIR [--sheet FILE]
#include "resources/pictures/generator/contact_sheet.hpp"
#include "resources/pictures/generator/picture_generator.hpp"

#include <SDL_image.h>

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--sheet")) {
        std::cerr << "usage: " << argv[0] << " MANIFEST OUT_DIR [--sheet FILE]\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::ostringstream text;
        text << in.rdbuf();
        const std::vector<sb::PictureRecipe> recipes = sb::readManifest(text.str());
        sb::PictureGenerator generator;
        const auto written = generator.writeAll(recipes, argv[2]);
        if (argc == 5) {
            sb::FontSet fonts;
            sb::Surface sheet = sb::contactSheet(generator.made(), fonts.get(22, false));
            if (IMG_SavePNG(sheet.get(), argv[4]) != 0)
                throw std::runtime_error(std::string("cannot write ") + argv[4] + ": " + IMG_GetError());
        }
        std::cout << written.size() << " pictures in " << argv[2] << '\n';
    } catch (const std::exception& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
