// Rasterises SVG sprites with SDL2_image (the same reader the game uses) into PNG files.
// Usage: render_svg SIZE OUT_DIR FILE.svg...  Each sprite keeps its aspect ratio inside SIZE x SIZE;
// the PNG is named after the input path with '/' turned into '__'.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_svg SIZE OUT_DIR FILE.svg...\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    const std::string outDir = argv[2];
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        const std::string in = argv[i];
        // Load once at natural size to learn the aspect ratio, then again at the wanted size.
        SDL_Surface* natural = IMG_Load(in.c_str());
        if (natural == nullptr) {
            std::fprintf(stderr, "%s: %s\n", in.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        int w = size, h = size;
        if (natural->w >= natural->h) {
            h = std::max(1, size * natural->h / natural->w);
        } else {
            w = std::max(1, size * natural->w / natural->h);
        }
        SDL_FreeSurface(natural);
        SDL_RWops* rw = SDL_RWFromFile(in.c_str(), "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
        if (rw) SDL_RWclose(rw);
        if (s == nullptr) {
            std::fprintf(stderr, "%s: %s\n", in.c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        std::string name;
        for (char c : in) {
            name += (c == '/') ? std::string("__") : std::string(1, c);
        }
        const std::string out = outDir + "/" + name + ".png";
        if (IMG_SavePNG(s, out.c_str()) != 0) {
            std::fprintf(stderr, "%s: %s\n", out.c_str(), IMG_GetError());
            ++failures;
        }
        SDL_FreeSurface(s);
    }
    return failures == 0 ? 0 : 1;
}
