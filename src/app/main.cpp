// Isle Heist: the executable's entry point.
#include "app/launcher.h"

int main(int argc, char** argv) {
    return app::Launch(argc, argv);
}
