click 1
