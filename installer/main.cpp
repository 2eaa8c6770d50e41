#include "installer/installer_main.h"

int main() { return installer_main(); }
