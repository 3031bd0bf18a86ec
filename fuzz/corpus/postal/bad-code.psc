1a000 Nikde
