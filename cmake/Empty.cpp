// Lets a target exist whose folder holds no source file besides its main.cpp.
