11000 Praha 1
37001 Èeské Budìjovice
60200 Brno
70030 Ostrava-Jih
60200 Brno-støed
