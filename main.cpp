#include <iostream>

#include "parancssor.h"

int main(int argc, char** argv) {
  return Futtat(argc, argv, std::cout, std::cerr);
}
