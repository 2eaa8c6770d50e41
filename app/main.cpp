#include "app/startup.h"

int main(int argc, char** argv) { return run_paint_program(argc, argv, startup_steps); }
