10000 Praha
10100 Praha
10200 Praha
10300 Praha
10400 Praha
10600 Praha
10700 Praha
10800 Praha
10900 Praha
11000 Praha
11101 Praha
11800 Praha
11900 Praha
12000 Praha
12800 Praha
13000 Praha
14000 Praha
14100 Praha
14200 Praha
14300 Praha
14700 Praha
14800 Praha
14900 Jesenice
14900 Praha
15000 Praha
15200 Praha
15300 Praha
15400 Praha
15500 Praha
15521 Praha
15531 Praha
15600 Praha
15800 Praha
15900 Praha
16000 Praha
16100 Praha
16200 Praha
16300 Praha
16400 Praha
16500 Praha
16900 Praha
17000 Praha
17100 Praha
18000 Praha
18100 Praha
18200 Praha
18400 Praha
18600 Praha
19000 Praha
19011 Praha
19012 Praha
19014 Praha
19015 Praha
19016 Praha
19017 Praha
19300 Praha
19600 Praha
19700 Praha
19800 Praha
19900 Praha
25001 Brandıs nad Labem-Stará Boleslav
25001 Døevèice
25061 Zápy
25063 Brázdim
25063 Mratín
25063 Nová Ves
25063 Polerady
25063 Sluhy
25063 Veleò
25063 Èakovièky
25064 Hovorèovice
25064 Mìšice
25064 Zlonín
25065 Boøanovice
25065 Líbeznice
25065 Sedlec
25066 Zdiby
25067 Klecany
25067 Vìtrušice
25068 Husinec
25069 Klíèany
25069 Máslovice
25069 Vodochody
25070 Odolena Voda
25070 Panenské Bøeany
25070 Postøiín
25070 Veliká Ves
25072 Kojetice
25072 Pøedboj
25073 Jenštejn
25073 Podolanka
25073 Pøezletice
25073 Radonice
25074 Radonice
25075 Káranı
25075 Novı Vestec
25081 Nehvizdy
25082 Dobroèovice
25082 Horoušany
25082 Kvìtnice
25082 Tuklaty
25082 Úvaly
25083 Zlatá
25083 Škvorec
25084 Kvìtnice
25084 Køenice
25084 Sibøina
25084 Sluštice
25085 Baš
25087 Mochov
25087 Vyšehoøovice
25088 Èelákovice
25089 Láznì Toušeò
25090 Jirny
25091 Jenštejn
25091 Svémyslice
25091 Zeleneè
25092 Šestajovice
25101 Babice
25101 Bøezí
25101 Dobøejovice
25101 Doubek
25101 Herink
25101 Modletice
25101 Nupaky
25101 Popovièky
25101 Svìtice
25101 Tehov
25101 Èestlice
25101 Øíèany
25162 Louòovice
25162 Mukaøov
25162 Svojetice
25162 Tehovec
25163 Kunice
25163 Stranèice
25163 Všestary
25164 Klokoèná
25164 Kunice
25164 Mnichovice
25164 Struhaøov
25165 Kalištì
25165 Ondøejov
25165 Zvánovice
25166 Hrusice
25166 Mirošovice
25166 Ondøejov
25166 Senohraby
25167 Nespeky
25167 Pyšely
25167 Pìtihosty
25167 Øehenice
25168 Kamenice
25168 Kostelec u Køíkù
25168 Køíkovı Újezdec
25168 Radìjovice
25168 Sulice
25168 Tınec nad Sázavou
25168 Øehenice
25169 Kunice
25169 Petøíkov
25169 Velké Popovice
25202 Jílovištì
25203 Líšnice
25203 Øitka
25204 Èisovice
25205 Bratøínov
25205 Hvozdnice
25206 Bojanovice
25206 Davle
25206 Mìchenice
25206 Petrov
25207 Štìchovice
25208 Buš
25208 Rabynì
25208 Slapy
25208 Štìchovice
25209 Hradištko
25210 Hvozdnice
25210 Klínec
25210 Kytín
25210 Líšnice
25210 Mníšek pod Brdy
25210 Trnová
25210 Voznice
25210 Zahoøany
25210 Èernolice
25210 Èisovice
25216 Nuèice
25217 Chınice
25217 Tachlovice
25218 Ptice
25218 Úhonice
25219 Chrášany
25219 Drahelèice
25219 Rudná
25225 Dobøíè
25225 Jinoèany
25225 Oøech
25225 Zbuzany
25226 Choteè
25226 Kosoø
25226 Praha
25226 Roblín
25226 Tøebotov
25226 Èernošice
25228 Praha
25228 Tøebotov
25228 Vonoklasy
25228 Èernošice
25229 Dobøichovice
25229 Karlík
25229 Lety
25230 Hlásná Tøebaò
25230 Lety
25230 Øevnice
25231 Všenory
25241 Dolní Bøeany
25241 Libeø
25241 Zlatníky-Hodkovice
25242 Jesenice
25243 Prùhonice
25244 Psáry
25245 Bøezová-Oleško
25245 Dolní Bøeany
25245 Ohrobec
25245 Vrané nad Vltavou
25245 Zvole
25246 Dolní Bøeany
25246 Ohrobec
25246 Vrané nad Vltavou
25250 Vestec
25261 Dobrovíz
25261 Jeneè
25262 Horomìøice
25262 Statenice
25262 Únìtice
25263 Roztoky
25264 Lichoceves
25264 Okoø
25264 Svrkynì
25264 Velké Pøílepy
25264 Úholièky
25265 Holubice
25265 Tursko
25266 Libèice nad Vltavou
25266 Máslovice
25267 Tuchomìøice
25268 Knìeves
25268 Støedokluky
25268 Èíèovice
25281 Petrov
25282 Kamennı Pøívoz
25301 Hostivice
25303 Chınì
25401 Jílové u Prahy
25401 Libeø
25401 Okrouhlo
25401 Petrov
25401 Pohoøí
25601 Benešov
25601 Bystøice
25601 Bílkovice
25601 Chlístov
25601 Chrášany
25601 Kozmice
25601 Neveklov
25601 Petroupim
25601 Sobìhrdy
25601 Struhaøov
25601 Teplıšovice
25601 Václavice
25601 Èakov
25701 Chotıšany
25701 Popovice
25701 Postupice
25701 Veliš
25703 Bystøice
25703 Jankov
25703 Neustupov
25703 Popovice
25703 Ratmìøice
25705 Zvìstov
25706 Kamberk
25706 Louòovice pod Blaníkem
25706 Ostrov
25706 Veliš
25706 Zvìstov
25708 Naèeradec
25708 Pravonín
25709 Pravonín
25709 Vracovice
25721 Bukovany
25721 Mraè
25721 Poøíèí nad Sázavou
25722 Lštìní
25722 Nespeky
25722 Poøíèí nad Sázavou
25722 Pyšely
25722 Pøestavlky u Èerèan
25722 Vranov
25722 Èerèany
25722 Ètyøkoly
25723 Pøestavlky u Èerèan
25724 Chocerady
25724 Hvìzdonice
25724 Ostøedek
25724 Vodslivy
25724 Vranov
25724 Èakov
25726 Bílkovice
25726 Divišov
25726 Drahòovice
25726 Libe
25726 Litichovice
25726 Ostøedek
25726 Radošovice
25726 Slovìnice
25726 Tøebešice
25726 Všechlapy
25726 Èeskı Šternberk
25728 Chotıšany
25741 Bukovany
25741 Chleby
25741 Cháøovice
25741 Krhanice
25741 Tınec nad Sázavou
25742 Krhanice
25742 Tınec nad Sázavou
25744 Chrášany
25744 Cháøovice
25744 Kròany
25744 Lešany
25744 Netvoøice
25744 Neveklov
25744 Rabynì
25744 Vysokı Újezd
25751 Bystøice
25751 Maršovice
25751 Olbramovice
25753 Bystøice
25753 Maršovice
25753 Olbramovice
25753 Vojkov
25753 Vrchotovy Janovice
25755 Maršovice
25755 Vrchotovy Janovice
25756 Chrášany
25756 Køeèovice
25756 Maršovice
25756 Neveklov
25756 Strannı
25756 Tisem
25763 Chlum
25763 Hulice
25763 Javorník
25763 Soutice
25763 Tichonice
25763 Trhovı Štìpánov
25764 Zdislavice
25765 Bernartice
25765 Borovnice
25765 Chmelná
25765 Keblov
25765 Kuòovice
25765 Køivsoudov
25765 Loket
25765 Miøetice
25765 Mnichovice
25765 Pravonín
25765 Strojetice
25765 Èechtice
25766 Køivsoudov
25768 Blaejovice
25768 Dolní Kralovice
25768 Dunice
25768 Dìkanovice
25768 Loket
25768 Snìt
25768 Studenı
25768 Tomice
25768 Vlastìjovice
25768 Šetìjovice
25771 Soutice
25786 Ješetice
25786 Mezno
25786 Milièín
25786 Neustupov
25786 Smilkov
25786 Èervenı Újezd
25787 Støezimíø
25788 Èervenı Újezd
25789 Heømanièky
25789 Ješetice
25789 Smilkov
25789 Èervenı Újezd
25791 Nechvalice
25791 Sedlec-Prèice
25791 Støezimíø
25791 Èervenı Újezd
25801 Ctiboø
25801 Hradištì
25801 Kladruby
25801 Kondrac
25801 Pavlovice
25801 Psáøe
25801 Rataje
25801 Tehov
25801 Vlašim
25801 Vracovice
25801 Zvìstov
25801 Øimovice
25901 Olbramovice
25901 Vojkov
25901 Votice
26101 Drahlín
26101 Drásov
26101 Dubenec
26101 Dubno
26101 Hluboš
26101 Háje
26101 Lhota u Pøíbramì
26101 Narysov
26101 Obecnice
26101 Obèov
26101 Podlesí
26101 Pøíbram
26101 Suchodol
26101 Sádek
26101 Trhové Dušníky
26101 Višòová
26202 Dobøíš
26202 Stará Hu
26203 Bojanovice
26203 Borotice
26203 Chotilsko
26203 Korkynì
26203 Malá Hraštice
26203 Mokrovraty
26203 Nové Dvory
26203 Novı Knín
26203 Èím
26204 Nová Ves pod Pleší
26205 Bojanovice
26205 Velká Leèice
26206 Korkynì
26211 Rosovice
26212 Oboøištì
26213 Neèín
26214 Høimìdice
26215 Borotice
26221 Obecnice
26222 Hluboš
26223 Bratkovice
26223 Buková u Pøíbramì
26223 Hluboš
26223 Jince
26223 Kotenèice
26223 Køešín
26223 Ohrazenice
26223 Pièín
26223 Èenkov
26225 Pièín
26231 Bohostice
26231 Cetynì
26231 Lazsko
26231 Lešetice
26231 Milín
26231 Peèice
26231 Pøíbram
26231 Radìtice
26231 Tìchaøovice
26231 Vranèice
26231 Zbenice
26232 Peèice
26241 Bohutín
26241 Láz
26241 Pøíbram
26242 Bezdìkov pod Tøemšínem
26242 Bìlèice
26242 Bøezí
26242 Chrást
26242 Hvoïany
26242 Modøovice
26242 Nepomuk
26242 Romitál pod Tøemšínem
26242 Sedlice
26242 Tøebsko
26242 Vranovice
26242 Vysoká u Pøíbramì
26242 Vìšín
26243 Vìšín
26244 Hvoïany
26251 Dublovice
26252 Vysokı Chlumec
26255 Krásná Hora nad Vltavou
26255 Petrovice
26255 Poèepice
26256 Dublovice
26256 Kluèenice
26256 Krásná Hora nad Vltavou
26256 Milešov
26256 Svatı Jan
26261 Višòová
26262 Dolní Hbity
26263 Bohostice
26263 Dolní Hbity
26263 Jablonná
26263 Kamık nad Vltavou
26263 Kluèenice
26263 Milín
26263 Smolotely
26263 Solenice
26263 Svatı Jan
26263 Zduchovice
26272 Bukovany
26272 Bøeznice
26272 Chraštice
26272 Chrást
26272 Hlubynì
26272 Horèápsko
26272 Hudèice
26272 Koupì
26272 Kozárovice
26272 Nestrašovice
26272 Ostrov
26272 Poèaply
26272 Starosedlskı Hrádek
26272 Svojšice
26272 Tochovice
26272 Tušovice
26272 Tìchaøovice
26272 Volenice
26272 Vševily
26272 Zaluany
26272 Zbenice
26281 Tochovice
26284 Kozárovice
26284 Zaluany
26285 Drahenice
26291 Kosova Hora
26293 Nalovice
26301 Borotice
26301 Daleké Dušníky
26301 Dlouhá Lhota
26301 Dobøíš
26301 Drevníky
26301 Drhovy
26301 Høimìdice
26301 Neèín
26301 Obory
26301 Oboøištì
26301 Oubìnice
26301 Rosovice
26301 Rybníky
26301 Svaté Pole
26301 Voznice
26301 upanovice
26401 Dublovice
26401 Jesenice
26401 Kosova Hora
26401 Kòovice
26401 Køepenice
26401 Nalovice
26401 Nechvalice
26401 Nedrahovice
26401 Oseèany
26401 Petrovice
26401 Poèepice
26401 Prosenická Lhota
26401 Pøíèovy
26401 Radíè
26401 Sedlec-Prèice
26401 Sedlèany
26401 Vysokı Chlumec
26401 Štìtkovice
26601 Beroun
26601 Chyòava
26601 Konìprusy
26601 Nenaèovice
26601 Svatı Jan pod Skalou
26601 Tetín
26601 Trubská
26601 elezná
26701 Bykoš
26701 Králùv Dvùr
26701 Libomyšl
26701 Málkov
26701 Suchomasty
26701 Tmaò
26701 Trubín
26701 Vinaøice
26703 Hudlice
26703 Novı Jáchymov
26703 Otroèinìves
26705 Nibor
26706 Hıskov
26707 Chyòava
26711 Svatı Jan pod Skalou
26711 Vrá
26712 Chrustenice
26712 Lodìnice
26716 Luce
26716 Mezouò
26716 Vysokı Újezd
26717 Moøina
26718 Bubovice
26718 Hlásná Tøebaò
26718 Karlštejn
26718 Moøina
26718 Moøinka
26718 Srbsko
26721 Tmaò
26722 Suchomasty
26723 Lhotka
26723 Libomyšl
26723 Lochovice
26724 Bìštín
26724 Hostomice
26724 Láovice
26724 Neumìtely
26724 Skøipel
26724 Velkı Chlumec
26724 Viina
26725 Osov
26726 Všeradice
26727 Korno
26727 Liteò
26727 Mìòany
26727 Nesvaèily
26727 Podbrdy
26727 Skuhrov
26727 Svinaøe
26728 Svinaøe
26729 Zadní Tøebaò
26741 Kublov
26742 Broumy
26743 Bzová
26751 Bavorynì
26751 Bøezová
26751 Chlustina
26751 Chodouò
26751 Høedle
26751 Lochovice
26751 Otmíèe
26751 Stašov
26751 Svatá
26751 Toèník
26751 Zdice
26751 ebrák
26753 ebrák
26754 Praskolesy
26761 Cerhovice
26761 Drozdov
26761 Záluí
26761 Újezd
26762 Chaloupky
26762 Hvozdec
26762 Jivina
26762 Komárov
26762 Malá Víska
26762 Osek
26762 Zajeèov
26763 Zajeèov
26764 Olešná
26801 Felbabka
26801 Hoøovice
26801 Kotopeky
26801 Podluhy
26801 Rpety
26801 Tlustice
26901 Lišany
26901 Luná
26901 Novı Dùm
26901 Olešná
26901 Pavlíkov
26901 Rakovník
26901 Ruda
27001 Chrášany
27001 Knìeves
27001 Pøílepy
27002 Kolešovice
27004 Dìkov
27004 Hoøesedly
27004 Hoøovièky
27004 Kolešov
27004 Kolešovice
27004 Milostín
27004 Svojetín
27006 Janov
27006 Kounov
27007 Mutìjovice
27007 Nesuchynì
27008 Høedle
27009 Krupá
27021 Lašovice
27021 Panoší Újezd
27021 Pavlíkov
27021 Všetaty
27023 Branov
27023 Karlova Ves
27023 Køivoklát
27023 Mìsteèko
27023 Nezabudice
27023 Pustovìty
27023 Roztoky
27023 Velká Buková
27024 Raèice
27024 Sıkoøice
27024 Zbeèno
27031 Pšovlky
27031 Senomaty
27031 Šanov
27032 Oráèov
27033 Drahouš
27033 Jesenice
27033 Krty
27033 Oráèov
27033 Švihov
27033 ïár
27034 Bøeany
27034 Velká Chmelištná
27034 Všesulov
27034 Èistá
27034 Šípy
27035 Hvozd
27035 Krakov
27035 Krakovec
27035 Malinová
27035 Petrovice
27035 Pøíèina
27035 Senec
27035 Senomaty
27035 Václavy
27035 Zavidov
27035 Øeøichy
27036 Lubná
27036 Rakovník
27036 Senec
27041 Hracholusky
27041 Høebeèníky
27041 Slabce
27042 Skryje
27051 Luná
27052 Lišany
27053 Krušovice
27054 Bdín
27054 Kalivody
27054 Kozojedy
27054 Krouèová
27054 Milı
27054 Pøerubenice
27054 Smilovice
27054 Tøeboc
27054 Øevnièov
27055 Pochvalov
27061 Lány
27062 Rynholec
27064 Mšec
27064 Mšecké ehrovice
27065 Srbeè
27101 Lhota
27101 Lány
27101 Nové Strašecí
27101 Ruda
27101 Rynholec
27101 Tøtice
27101 Øevnièov
27201 Kladno
27203 Kladno
27204 Kladno
27301 Kamenné ehrovice
27301 Lhota
27301 ilina
27302 Tuchlovice
27303 Stochov
27304 Hradeèno
27304 Kaèice
27304 Stochov
27305 Ledce
27305 Pøelíc
27305 Smeèno
27305 Svinaøov
27306 Hrdlív
27306 Libušín
27306 Tøebichovice
27307 Vinaøice
27308 Pchery
27308 Tøebichovice
27309 Kladno
27321 Hobšovice
27321 iice
27322 Hospozín
27322 Kmetinìves
27323 Èernuc
27324 Chrín
27324 Loucká
27324 Sazená
27324 Uhy
27324 Velvary
27324 Èernuc
27325 Podlešín
27325 Zvolenìves
27325 iice
27326 Kamennı Most
27326 Neumìøice
27326 Olovnice
27326 Slatina
27327 Otvovice
27328 Blevice
27328 Zákolany
27329 Koleè
27341 Brandısek
27341 Cvrèovice
27341 Tøebusice
27341 elenice
27342 Døetovice
27342 Libochovièky
27342 Stehelèeves
27343 Buštìhrad
27343 Zájezd
27345 Høebeè
27351 Braškov
27351 Dolany
27351 Horní Bezdìkov
27351 Kyšice
27351 Malé Kyšice
27351 Malé Pøítoèno
27351 Pavlov
27351 Pletenı Újezd
27351 Svárov
27351 Unhoš
27351 Velké Pøítoèno
27351 Èervenı Újezd
27353 Bìloky
27353 Hostouò
27354 Lidice
27354 Makotøasy
27361 Velká Dobrá
27362 Bratronice
27362 Druec
27363 Bratronice
27363 Bìleè
27364 Doksy
27371 Beøovice
27371 Døínov
27371 Páleè
27371 Stradonice
27371 Zlonice
27371 Šlapanice
27372 Jarpice
27372 Poštovice
27372 Vranı
27373 Vranı
27374 Bílichov
27374 Hoøešovice
27374 Hoøešovièky
27374 Klobuky
27374 Vrbièany
27374 Zichovec
27375 Kutrovice
27375 Kvílice
27375 Neprobylice
27375 Plchov
27375 Tøebíz
27376 Lískı
27376 Pozdeò
27377 Drnek
27377 Malíkovice
27378 Jedomìlice
27378 Øisuty
27379 Libovice
27379 Slanı
27379 Studenìves
27379 Tuøany
27401 Døínov
27401 Jemníky
27401 Knovíz
27401 Královice
27401 Slanı
27401 iice
27601 Bıkev
27601 Hoøín
27601 Mìlník
27601 Velkı Borek
27701 Dolní Beøkovice
27703 Horní Poèaply
27704 Cítov
27705 Jevinìves
27705 Spomyšl
27706 Luec nad Vltavou
27707 Vraòany
27708 Ledèice
27711 Libiš
27711 Neratovice
27713 Kostelec nad Labem
27713 Záryby
27714 Borek
27714 Døísy
27714 Konìtopy
27714 Køenek
27714 Lhota
27714 Nedomice
27714 Ovèáry
27715 Tišice
27716 Všetaty
27721 Dobøeò
27721 Dolní Zimoø
27721 Libìchov
27721 Medonosy
27721 Tupadly
27721 Vidim
27721 elízy
27723 Dobøeò
27723 Kokoøín
27724 Vysoká
27731 Lhotka
27731 Malı Újezd
27731 Støemy
27731 Velkı Borek
27732 Byšice
27732 Hostín
27732 Liblice
27732 Èeèelice
27733 Øepín
27734 Nebuely
27734 Støemy
27735 Chorušice
27735 Dobøeò
27735 Kadlín
27735 Kanina
27735 Lobeè
27735 Mšeno
27735 Nosálov
27735 Stránka
27736 Lobeè
27737 Chorušice
27738 Mìlnické Vtelno
27741 Kly
27741 Mìlník
27741 Tuhaò
27741 Velkı Borek
27742 Obøíství
27743 Chlumín
27744 Hostín u Vojkovic
27744 Vojkovice
27744 Všestudy
27744 Zlosyò
27745 Døínov
27745 Kozomín
27745 Neratovice
27745 Vojkovice
27745 Zálezlice
27745 Újezdec
27745 Úice
27746 Veltrusy
27746 Všestudy
27751 Nelahozeves
27751 Nová Ves
27752 Nová Ves
27801 Chvatìruby
27801 Dolany nad Vltavou
27801 Kralupy nad Vltavou
27801 Zlonèice
28002 Bıchory
28002 Bìlušice
28002 Bøeany I
28002 Cerhenice
28002 Dománovice
28002 Grunta
28002 Jestøabí Lhota
28002 Kbel
28002 Kolín
28002 Konárovice
28002 Koøenice
28002 Krychnov
28002 Køeèhoø
28002 Libenice
28002 Libodøice
28002 Lošany
28002 Nebovidy
28002 Nová Ves I
28002 Nìmèice
28002 Ovèáry
28002 Pašinka
28002 Plaòany
28002 Polepy
28002 Polní Chrèice
28002 Polní Vodìrady
28002 Radim
28002 Radovesnice I
28002 Ratboø
28002 Svojšice
28002 Tøebovle
28002 Tøi Dvory
28002 Veletov
28002 Velim
28002 Veltruby
28002 Volárna
28002 Vrbèany
28002 Zalešany
28002 Èervené Peèky
28002 abonosy
28101 Velim
28102 Cerhenice
28103 Chotutice
28103 Radim
28104 Plaòany
28106 Vitice
28107 Svojšice
28121 Èervené Peèky
28123 Starı Kolín
28125 Konárovice
28126 Labské Chrèice
28126 Lipec
28126 Radovesnice II
28126 Tınec nad Labem
28126 Uhlíøská Lhota
28126 ielice
28127 Krakovany
28128 Radovesnice II
28129 ielice
28130 Ohaøe
28141 Ratboø
28143 Beèváry
28144 Beèváry
28144 Církvice
28144 Dolní Chvatliny
28144 Drahobudice
28144 Koøenice
28144 Skvròov
28144 Toušice
28144 Zásmuky
28146 Horní Kruty
28151 Oseèek
28151 Velkı Osek
28161 Kouøim
28162 Oleška
28163 Barchovice
28163 Horní Kruty
28163 Jevany
28163 Klášterní Skalice
28163 Konojedy
28163 Kostelec nad Èernımi lesy
28163 Kouøim
28163 Kozojedy
28163 Krupá
28163 Malotice
28163 Nuèice
28163 Oleška
28163 Oplany
28163 Prusice
28163 Pøehvozdí
28163 Støíbrná Skalice
28163 Svojšice
28163 Toušice
28163 Tøebovle
28163 Vitice
28163 Vlkanèice
28163 Vylovka
28163 Vıerky
28163 Èerné Vodìrady
28163 Štíhlice
28163 dánice
28166 Jevany
28167 Støíbrná Skalice
28171 Rostoklaty
28201 Bøeany II
28201 Chrášany
28201 Doubravèice
28201 Hradešín
28201 Kluèov
28201 Kšely
28201 Masojedy
28201 Mrzky
28201 Pøistoupim
28201 Pøišimasy
28201 Rostoklaty
28201 Tismice
28201 Tuchoraz
28201 Vrátkov
28201 Èeskı Brod
28401 Bernardov
28401 Chlístovice
28401 Kobylnice
28401 Kutná Hora
28401 Køesetice
28401 Malešov
28401 Miskovice
28401 Rohozec
28401 Suchdol
28401 Svatı Mikuláš
28401 Vidice
28401 Zbraslavice
28401 Záboøí nad Labem
28401 Èerníny
28401 Štipoklasy
28403 Kutná Hora
28404 Kutná Hora
28501 Miskovice
28502 Suchdol
28504 Beèváry
28504 Chlístovice
28504 Košice
28504 Nepomìøice
28504 Onomyšl
28504 Petrovice II
28504 Rašovice
28504 Staòkovice
28504 Sudìjov
28504 Uhlíøské Janovice
28504 Vavøinec
28504 Zbizuby
28504 Úice
28506 Choratice
28506 Ledeèko
28506 Podveky
28506 Rataje nad Sázavou
28506 Samopše
28506 Sobìšín
28506 Sázava
28506 Xaverov
28506 Zbizuby
28506 Úice
28507 Rataje nad Sázavou
28509 Kácov
28509 Sobìšín
28510 Èestín
28511 Nepomìøice
28521 Zbraslavice
28522 Bohdaneè
28522 Chabeøice
28522 Dolní Pohleï
28522 Horka II
28522 Kácov
28522 Pertoltice
28522 Petrovice I
28522 Petrovice II
28522 Slavošov
28522 Tøebìtín
28522 Vlastìjovice
28522 Zbraslavice
28522 Zruè nad Sázavou
28522 Èestín
28522 Øendìjov
28523 Vlastìjovice
28525 Bohdaneè
28531 Nové Dvory
28532 Hlízov
28533 Církvice
28541 Malešov
28542 Èervené Janovice
28543 Pabìnice
28545 Kluky
28546 Úmonín
28547 Køesetice
28561 leby
28562 Hostovlice
28563 Potìhy
28563 Tupadly
28564 Vlkaneè
28565 Zbıšov
28571 Vrdy
28572 Bílé Podolí
28573 Horušice
28574 Záboøí nad Labem
28575 ehušice
28576 Chotusice
28601 Adamov
28601 Bludov
28601 Brambory
28601 Bratèice
28601 Bílé Podolí
28601 Chotusice
28601 Dobrovítov
28601 Drobovice
28601 Horka I
28601 Horky
28601 Hrabìšín
28601 Kluky
28601 Krchleby
28601 Moèovice
28601 Okøesaneè
28601 Opatovice I
28601 Petrovice I
28601 Schoøov
28601 Semtìš
28601 Souòov
28601 Starkoè
28601 Tøebešice
28601 Tøebonín
28601 Tøebìtín
28601 Vinaøe
28601 Vlaèice
28601 Vlkaneè
28601 Vodranty
28601 Vrdy
28601 Zbıšov
28601 Úmonín
28601 Èejkovice
28601 Èerníny
28601 Èervené Janovice
28601 Èáslav
28601 Šebestìnice
28601 ehušice
28601 leby
28601 áky
28802 Budimìøice
28802 Dvory
28802 Jizbice
28802 Kamenné Zboí
28802 Kovanice
28802 Krchleby
28802 Netøebice
28802 Nymburk
28802 Všechlapy
28901 Chotìšice
28901 Dymokury
28901 Velenice
28901 Èinìves
28902 Chotìšice
28902 Chroustov
28902 Knìice
28903 Chotìšice
28903 Dlouhopolsko
28903 Mìstec Králové
28903 Sloveè
28903 Záhornice
28904 Kolaje
28904 Okøínek
28904 Opoènice
28904 Podmoky
28904 Vlkov pod Oškobrhem
28904 Vrbice
28905 Choovice
28905 Dobšice
28905 Hradèany
28905 ehuò
28906 Opolany
28906 Sány
28907 Libice nad Cidlinou
28907 Odøepsy
28907 Opolany
28908 Bìrunice
28908 Knìièky
28911 Dobøichov
28911 Milèice
28911 Peèky
28911 Radim
28911 Ratenice
28911 Tatce
28911 Vrbová Lhota
28912 Hradištko
28912 Kostelní Lhota
28912 Sadská
28912 Tøebestovice
28912 Velenka
28913 Hoøátev
28913 Nymburk
28913 Písty
28913 Zvìøínek
28914 Chrást
28914 Hoøany
28914 Poøíèany
28915 Bøíství
28915 Kounice
28915 Vykáò
28915 Èerníky
28916 Pøerov nad Labem
28916 Starı Vestec
28917 Semice
28921 Kostomlaty nad Labem
28921 Kostomlátky
28922 Jiøice
28922 Lysá nad Labem
28922 Ostrá
28922 Stratov
28923 Milovice
28924 Milovice
28925 Straky
28925 Zboíèko
28925 Èilec
28926 Stará Lysá
28931 Bobnice
28931 Chleby
28932 Hrubı Jeseník
28932 Jíkev
28932 Novı Dvùr
28932 Oskoøínek
28933 Køinec
28933 Vestec
28934 Chotìšice
28934 Košík
28934 Roïalovice
28934 Seletice
28934 itovlice
28935 Košík
28936 Mcely
28937 Louèeò
28941 Oseèek
28941 Pòov-Pøedhradí
29001 Choánky
29001 Kouty
29001 Køeèkov
29001 Okøínek
29001 Podìbrady
29001 Pátek
29001 Písková Lhota
29001 Senice
29001 Sokoleè
29001 Úmyslovice
29301 Bukovno
29301 Dalovice
29301 Dolní Stakory
29301 Kolomuty
29301 Kosmonosy
29301 Mladá Boleslav
29301 Nepøevázka
29301 Plazy
29301 Vinec
29301 Øepov
29306 Bakov nad Jizerou
29306 Bradlec
29306 Kosmonosy
29307 Hrdloøezy
29307 Josefùv Dùl
29401 Bakov nad Jizerou
29401 Bítouchov
29401 Nová Ves u Bakova
29401 Ptırov
29402 Brane
29402 Knìmost
29403 Obruby
29404 Dobšín
29404 Dolní Bousov
29404 Domousnice
29404 Obrubce
29404 Osek
29404 Petkovy
29404 Prodašice
29404 Pøepeøe
29404 Rabakov
29404 Rohatsko
29404 Ujkovice
29404 Veselice
29404 Øitonice
29405 Dlouhá Lhota
29406 Bøezno
29406 Husí Lhota
29406 Knìmost
29406 Lhotky
29406 Nová Telib
29406 Petkovy
29406 Sukorady
29406 idnìves
29411 Bøezina
29411 Koryta
29411 Loukov
29411 Loukovec
29411 Mnichovo Hradištì
29411 Sezemice
29411 ïár
29412 ïár
29413 Chocnìjovice
29413 Mnichovo Hradištì
29413 Mohelnice nad Jizerou
29413 Neveklovice
29413 Stráištì
29413 Všelibice
29414 Jivina
29415 Klášter Hradištì nad Jizerou
29421 Bìlá pod Bezdìzem
29423 Pluná
29423 Èistá
29424 Bøezovice
29425 Bukovno
29425 Bìlá pod Bezdìzem
29425 Bøezovice
29425 Katusice
29425 Kováò
29425 Krásná Ves
29425 Sudomìø
29426 Boreè
29426 Katusice
29426 Kluky
29426 Kovanec
29426 Kováò
29426 Skalsko
29426 Velké Všelisy
29426 Vrátno
29427 Velké Všelisy
29428 Chotìtov
29429 Bezno
29429 Nemyslovice
29429 Sovínky
29430 Doubravièka
29430 Nimìøice
29430 Pìtikozly
29430 Rokytovec
29430 Strenice
29431 Jizerní Vtelno
29431 Krnsko
29431 Písková Lhota
29431 Strašnov
29441 Dobrovice
29441 Kosoøice
29441 Vinaøice
29442 Dobrovice
29442 Luštìnice
29442 Nìmèice
29442 Smilovice
29443 Lipník
29443 Vlkava
29443 Všejany
29443 Èachovice
29445 Charvatce
29445 Chudíø
29445 Jabkenice
29446 Ctimìøice
29446 Dobrovice
29446 Kobylnice
29446 Pìèice
29446 Semèice
29446 erèice
29447 Ledce
29448 Domousnice
29471 Benátky nad Jizerou
29471 Sedlec
29471 Zdìtín
29473 Brodce
29473 Horky nad Jizerou
29473 Hrušov
29474 Hlavenec
29474 Kochánky
29474 Pøedmìøice nad Jizerou
29474 Skorkov
29474 Tuøice
29475 Sojovice
29476 Kostelní Hlavno
29476 Sudovo Hlavno
29477 Meèeøí
29478 Dolní Slivno
29479 Chotìtov
29479 Horní Slivno
29479 Košátky
29479 Kropáèova Vrutice
29501 Boseò
29501 Bílá Hlína
29501 Bøezina
29501 Dolní Krupá
29501 Horní Bukovina
29501 Mnichovo Hradištì
29501 Mukaøov
29501 Ptırov
29501 Ralsko
29501 Rokytá
30100 Plzeò
31200 Plzeò
31600 Plzeò
31800 Plzeò
32100 Dobøany
32100 Plzeò
32200 Plzeò
32300 Plzeò
32600 Letkov
32600 Plzeò
33001 Kyšice
33002 Dıšina
33003 Chrást
33005 Dobøíè
33007 Druztová
33008 Zruè-Senec
33011 Dolany
33011 Hromnice
33011 Nadryby
33011 Nevøeò
33011 Pøíšov
33011 Tatiná
33011 Tøemošná
33011 Všeruby
33011 Èeská Bøíza
33011 ilov
33012 Horní Bøíza
33013 Krašovice
33013 Trnová
33014 Ledce
33016 Všeruby
33017 Chotíkov
33021 Línì
33022 Zbùch
33023 Heømanova Hu
33023 Hnìvnice
33023 Kbelany
33023 Kostelec
33023 Lochousice
33023 Myslinka
33023 Nıøany
33023 Pøehıšov
33023 Rochlov
33023 Vochov
33023 Zbùch
33023 Úherce
33024 Heømanova Hu
33025 Blatnice
33026 Tluèná
33027 Vejprnice
33032 Bdenìves
33032 Kozolupy
33033 Mìsto Touškov
33033 Plešnice
33033 Pòovany
33033 Újezd nade Mí
33033 Úlice
33033 Èeminy
33035 Kunìjovice
33035 Líšany
33035 Všeruby
33035 Zahrádka
33035 Únìšov
33036 Køelovice
33036 Ostrov u Bezdruic
33036 Pernarec
33036 Únìšov
33036 Èeròovice
33038 Blaim
33038 Krsy
33038 Ostrov u Bezdruic
33038 Zahrádka
33038 Únìšov
33040 Úterı
33041 Bezvìrov
33041 Úterı
33101 Draeò
33101 Hvozd
33101 Plasy
33101 Plánì
33141 Bohy
33141 Brodeslavy
33141 Bujesily
33141 Bílov
33141 Chøíè
33141 Hlince
33141 Holovousy
33141 Kopidlo
33141 Kozojedy
33141 Koèín
33141 Kolany
33141 Kralovice
33141 Liblín
33141 Mladotice
33141 Potvorov
33141 Sedlec
33141 Slatina
33141 Studená
33141 Vysoká Libynì
33141 Vırov
33141 Všehrdy
33141 Èerníkovice
33141 Štichovice
33144 Kolany
33151 Dobøíè
33151 Dolní Hradištì
33151 Jarov
33151 Kaceøov
33151 Kaznìjov
33151 Koryta
33151 Obora
33151 Rybnice
33152 Buèí
33152 Dolní Bìlá
33152 Horní Bìlá
33152 Loza
33152 Líté
33152 Mrtník
33152 Nekmíø
33162 Krsy
33162 Manìtín
33162 Neètiny
33165 Pastuchovice
33165 Tis u Blatna
33165 Veleèín
33165 ihle
33201 Lhùta
33201 Mokrouše
33201 Tymákov
33202 Starı Plzenec
33203 Šáhlavy
33204 Chlum
33204 Chválenice
33204 Losiná
33204 Milínov
33204 Nebílovy
33204 Netunice
33204 Nezbavìtice
33204 Nezvìstice
33204 Vlètejn
33204 Šáhlavy
33204 ákava
33205 Chválenice
33207 Støíovice
33209 Pøedenice
33209 Útušice
33209 Èiice
33209 Štìnovice
33209 Štìnovickı Borek
33211 Hradec
33214 Chotìšov
33301 Chotìšov
33301 Honezovice
33301 Kotovice
33301 Lisov
33301 Líšina
33301 Stod
33301 Støelice
33301 Ves Touškov
33401 Biøkov
33401 Bolkov
33401 Borovy
33401 Chlumèany
33401 Dnešice
33401 Dolce
33401 Dolní Lukavice
33401 Horní Lukavice
33401 Horšice
33401 Luany
33401 Nezdice
33401 Oplot
33401 Otìšice
33401 Pøestavlky
33401 Pøeštice
33401 Pøíchovice
33401 Radkovice
33401 Sobìkury
33401 Tıništì
33401 Vlèí
33401 Vøeskovice
33401 Øenèe
33441 Dobøany
33441 Nová Ves
33441 Vstiš
33442 Chlumèany
33443 Dnešice
33444 Dolní Lukavice
33452 Buková
33452 Holıšov
33452 Merklín
33452 Ptenín
33452 Srbice
33452 Zemìtice
33453 Roupov
33454 Luany
33455 Horšice
33501 Chlumy
33501 Chocenice
33501 Jarov
33501 Kasejovice
33501 Klášter
33501 Kozlovice
33501 Kramolín
33501 Mileè
33501 Mladı Smolivec
33501 Mohelnice
33501 Mìèín
33501 Nepomuk
33501 Neurazy
33501 Oselce
33501 Polánka
33501 Prádlo
33501 Sedlištì
33501 Srby
33501 Tojice
33501 Tøebèice
33501 Èmelíny
33501 Èíkov
33501 inkovy
33503 Nepomuk
33541 Vrèeò
33543 Mladı Smolivec
33544 Hradištì
33544 Kasejovice
33544 Nezdøev
33544 ivotice
33546 Oselce
33547 Nekvasovy
33551 Mìcholupy
33554 inkovy
33555 Neurazy
33561 Borovno
33561 Spálené Poøíèí
33563 Míšov
33563 Nové Mitrovice
33563 Spálené Poøíèí
33563 Èíkov
33564 Èíkov
33601 Blovice
33601 Chocenice
33601 Drahkov
33601 Letiny
33601 Louòová
33601 Seè
33601 Skašov
33601 Zdemyslice
33601 Únìtice
33601 Øenèe
33601 dírec
33601 inkovy
33601 ákava
33701 Dobøív
33701 Ejpovice
33701 Hùrky
33701 Kamennı Újezd
33701 Lhota pod Radèem
33701 Litohlavy
33701 Medovı Újezd
33701 Nevid
33701 Osek
33701 Raková
33701 Rokycany
33701 Sirá
33701 Tìškov
33701 Veselá
33801 Holoubkov
33805 Mıto
33806 Cheznovice
33808 Cekov
33808 Chlum
33808 Drahoòùv Újezd
33808 Hlohovice
33808 Hradištì
33808 Kaøez
33808 Kaøízek
33808 Kladruby
33808 Líšná
33808 Mleèice
33808 Ostrovec-Lhotka
33808 Plískov
33808 Podmokly
33808 Sebeèice
33808 Terešov
33808 Tıèek
33808 Zbiroh
33808 Zvíkovec
33808 Èilá
33821 Osek
33822 Svojkovice
33822 Volduchy
33824 Bezdìkov
33824 Bušovice
33824 Bøasy
33824 Bøezina
33824 Lhotka u Radnic
33824 Nìmèovice
33824 Smìdèice
33824 Všenice
33824 Újezd u Svatého Køíe
33828 Chomle
33828 Hlohovice
33828 Kamenec
33828 Pøívìtice
33828 Radnice
33828 Skomelno
33828 Vejvanov
33841 Klabava
33842 Hrádek
33842 Kamennı Újezd
33843 Kakejcov
33843 Kornatice
33843 Mešno
33843 Milínov
33843 Mirošov
33843 Pøíkosice
33843 Skoøice
33843 Trokavec
33843 Vísky
33843 Štítov
33844 Dobøív
33845 Strašice
33845 Tìnì
33901 Bezdìkov
33901 Bolešiny
33901 Bìšiny
33901 Chlistov
33901 Chudenice
33901 Dlaov
33901 Dolany
33901 Klatovy
33901 Lomec
33901 Mlınské Struhadlo
33901 Mochtín
33901 Myslovice
33901 Obytce
33901 Ostøetice
33901 Plánice
33901 Poleò
33901 Pøedslav
33901 Stráov
33901 Vrhaveè
33901 Újezd u Plánice
33901 Èachrov
34004 elezná Ruda
34012 Biøkov
34012 Chudenice
34012 Jeovy
34012 Kbel
34012 Køenice
34012 Mezihoøí
34012 Mìèín
34012 Èervené Poøíèí
34012 Švihov
34021 Bìhaøov
34021 Dešenice
34021 Dlaov
34021 Janovice nad Úhlavou
34021 Javor
34021 Klenová
34021 Stráov
34021 Tınec
34022 Chudenín
34022 Dešenice
34022 Hamry
34022 Janovice nad Úhlavou
34022 Nırsko
34022 elezná Ruda
34034 Hnaèov
34034 Plánice
34034 Zavlekov
34034 Zborovy
34101 Budìtice
34101 Bøeany
34101 Chanovice
34101 Hejná
34101 Horaïovice
34101 Hradešice
34101 Kejnice
34101 Kovèín
34101 Kvášòovice
34101 Malı Bor
34101 Maòovice
34101 Myslív
34101 Nalovské Hory
34101 Nehodiv
34101 Olšany
34101 Paèejov
34101 Plánice
34101 Slatina
34101 Svéradice
34101 Velké Hydèice
34101 Velkı Bor
34142 Hartmanice
34142 Hlavòovice
34142 Hrádek
34142 Kolinec
34142 Nalovské Hory
34142 Plánice
34142 Tuice
34142 Velhartice
34142 Zavlekov
34142 Èachrov
34142 Èíhaò
34192 Horská Kvilda
34192 Kašperské Hory
34192 Modrava
34192 Rejštejn
34192 Srní
34201 Budìtice
34201 Bukovník
34201 Dlouhá Ves
34201 Dobršín
34201 Domoraz
34201 Draovice
34201 Frymburk
34201 Hartmanice
34201 Hlavòovice
34201 Hrádek
34201 Mokrosuky
34201 Nezamyslice
34201 Nezdice na Šumavì
34201 Nová Ves
34201 Petrovice u Sušice
34201 Podmokly
34201 Prášily
34201 Rabí
34201 Sobìšice
34201 Strašín
34201 Sušice
34201 Èímice
34201 ichovice
34201 ihobce
34401 Babylon
34401 Chrastavice
34401 Domalice
34401 Draenov
34401 Díly
34401 Klenèí pod Èerchovem
34401 Luenièky
34401 Milavèe
34401 Mrákov
34401 Nemanice
34401 Nevolice
34401 Novı Kramolín
34401 Paseènice
34401 Paøezov
34401 Pec
34401 Pelechy
34401 Spáòov
34401 Strá
34401 Tlumaèov
34401 Trhanov
34401 Všeruby
34401 Zahoøany
34401 Újezd
34401 Èeská Kubice
34401 dánov
34501 Mrákov
34502 Kout na Šumavì
34506 Brníøov
34506 Chodská Lhota
34506 Kdynì
34506 Kout na Šumavì
34506 Libkov
34506 Louèim
34506 Mezholezy
34506 Nová Ves
34506 Nìmèice
34506 Pocinovice
34506 Všeruby
34506 Zahoøany
34506 Úsilov
34506 Èerníkov
34507 Všeruby
34509 Pocinovice
34521 Meclov
34522 Drahotín
34522 Hora Svatého Václava
34522 Hvoïany
34522 Mnichov
34522 Otov
34522 Pobìovice
34522 Vlkanov
34525 Bìlá nad Radbuzou
34525 Horšovskı Tın
34525 Hostouò
34525 Mutìnín
34525 Rybník
34526 Bìlá nad Radbuzou
34532 Èeská Kubice
34533 Chodov
34533 Trhanov
34534 Klenèí pod Èerchovem
34535 Postøekov
34543 Chocomyšl
34543 Hradištì
34543 Kanice
34543 Kanièky
34543 Koloveè
34543 Srbice
34543 Všepadly
34543 Zahoøany
34543 Úboè
34543 Únìjovice
34545 Blíejov
34561 Hlohová
34561 Hlohovèice
34561 Køenovy
34561 Moèerady
34561 Osvraèín
34561 Podìvousy
34561 Puclice
34561 Staòkov
34561 Èermná
34562 Bukovec
34562 Holıšov
34562 Horní Kamenice
34562 Kvíèovice
34562 Neumìø
34562 Všekary
34562 Èernovice
34562 Èeèovice
34562 Štichov
34601 Blíejov
34601 Horšovskı Tın
34601 Meclov
34601 Mezholezy
34601 Míøkov
34601 Semnìvice
34601 Srby
34601 Velkı Malahov
34601 Vidice
34701 Ctiboø
34701 Dlouhı Újezd
34701 Hale
34701 Lesná
34701 Lom u Tachova
34701 Milíøe
34701 Obora
34701 Studánka
34701 Tachov
34801 Bor
34801 Staré Sedlištì
34801 Tisová
34801 Èástkov
34802 Bor
34802 Ošelín
34802 Staré Sedlo
34802 Strá
34806 Hoška
34806 Pøimda
34806 Rozvadov
34806 Strá
34806 Tøemešné
34813 Chodová Planá
34815 Bor
34815 Brod nad Tichou
34815 Broumov
34815 Chodskı Újezd
34815 Ctiboø
34815 Koèov
34815 Planá
34815 Zadní Chodov
34901 Benešovice
34901 Erpuice
34901 Horní Kozolupy
34901 Kladruby
34901 Kostelec
34901 Kšice
34901 Olbramov
34901 Ošelín
34901 Prostiboø
34901 Pòovany
34901 Skapce
34901 Støíbro
34901 Sulislav
34901 Svojšín
34901 Sytno
34901 Trpísty
34901 Vranov
34901 Zhoø
34901 Záchlumí
34901 Únehle
34901 Èernošín
34952 Cebiv
34952 Horní Kozolupy
34952 Kokašice
34952 Konstantinovy Láznì
34952 Køelovice
34953 Bezdruice
34953 Kokašice
34953 Konstantinovy Láznì
34953 Lestkov
34953 Olbramov
34958 Èernošín
34961 Kladruby
35002 Cheb
35002 Dolní andov
35002 Františkovy Láznì
35002 Libá
35002 Lipová
35002 Milhostov
35002 Milíkov
35002 Nebanice
35002 Odrava
35002 Okrouhlá
35002 Pomezí nad Ohøí
35002 Poustka
35002 Stará Voda
35002 Tuøany
35002 Tøebeò
35002 Vojtanov
35101 Františkovy Láznì
35124 Hranice
35131 Libá
35132 Hazlov
35134 Cheb
35134 Køiovatka
35134 Luby
35134 Milhostov
35134 Novı Kostel
35134 Plesná
35134 Skalná
35134 Tøebeò
35134 Velkı Luh
35134 Vojtanov
35135 Plesná
35137 Luby
35201 Aš
35201 Hazlov
35201 Hranice
35201 Krásná
35201 Podhradí
35301 Drmoul
35301 Mariánské Láznì
35301 Mnichov
35301 Nová Ves
35301 Ovesné Kladruby
35301 Prameny
35301 Stará Voda
35301 Teplá
35301 Trstìnice
35301 Tøi Sekery
35301 Valy
35301 Velká Hleïsebe
35301 Vlkovice
35301 Zádub-Závišín
35491 Láznì Kynvart
35493 Dolní andov
35601 Bøezová
35601 Citice
35601 Dolní Nivy
35601 Jindøichovice
35601 Královské Poøíèí
35601 Lomnice
35601 Rovná
35601 Sokolov
35601 Staré Sedlo
35601 Tìšovice
35601 Šabina
35604 Dolní Rychnov
35701 Rotava
35703 Svatava
35707 Oloví
35708 Krajková
35709 Chlum Svaté Maøí
35709 Citice
35709 Dasnice
35709 Habartov
35709 Josefov
35709 Krajková
35709 Oloví
35731 Horní Slavkov
35731 Krásno
35731 Loket
35733 Loket
35734 Nové Sedlo
35735 Chodov
35735 Mírová
35735 Nové Sedlo
35735 Tatrovice
35735 Vintíøov
35735 Vøesová
35751 Kaceøov
35751 Kynšperk nad Ohøí
35751 Libavské Údolí
35751 Šabina
35755 Bukovany
35801 Bublava
35801 Jindøichovice
35801 Kraslice
35801 Pøebuz
35801 Rotava
35801 Støíbrná
35801 Šindelová
36001 Bøezová
36001 Hory
36001 Jenišov
36001 Karlovy Vary
36001 Kolová
36001 Otovice
36001 Pila
36001 Sadov
36001 Stanovice
36004 Karlovy Vary
36005 Karlovy Vary
36006 Karlovy Vary
36007 Karlovy Vary
36010 Karlovy Vary
36017 Karlovy Vary
36018 Karlovy Vary
36221 Nejdek
36221 Nové Hamry
36221 Vysoká Pec
36221 Èernava
36222 Nejdek
36225 Boièany
36225 Dìpoltovice
36225 Nejdek
36225 Nová Role
36225 Smolné Pece
36233 Hroznìtín
36234 Merklín
36235 Abertamy
36235 Horní Blatná
36235 Pernink
36235 Potùèky
36236 Pernink
36251 Jáchymov
36251 Ostrov
36262 Boí Dar
36263 Dalovice
36272 Doupovské Hradištì
36272 Kyselka
36272 Šemnice
36273 Vojkovice
36301 Hradištì
36301 Hroznìtín
36301 Hájek
36301 Jáchymov
36301 Krásnı Les
36301 Merklín
36301 Ostrov
36301 Strá nad Ohøí
36301 Velichov
36301 Vojkovice
36401 Krásné Údolí
36401 Otroèín
36401 Touim
36401 Útvina
36452 Pšov
36452 Valeè
36452 Verušièky
36452 Èichalov
36452 Štìdrá
36452 lutice
36453 Chyše
36453 Valeè
36453 Vrbice
36453 Èichalov
36453 lutice
36461 Teplá
36464 Beèov nad Teplou
36464 Chodov
36464 Karlovy Vary
36464 Nová Ves
36464 Otroèín
36464 Teplièka
36471 Andìlská Hora
36471 Bochov
36471 Braec
36471 Doupovské Hradištì
36471 Hradištì
36471 Struná
36471 lutice
37001 Boršov nad Vltavou
37001 Homole
37001 Hradce
37001 Litvínovice
37001 Planá
37001 Rudolfov
37001 Vrábèe
37001 Vráto
37001 Závraty
37001 Èeské Budìjovice
37004 Èeské Budìjovice
37005 Èeské Budìjovice
37006 Borovnice
37006 Dobrá Voda u Èeskıch Budìjovic
37006 Doubravice
37006 Dubièné
37006 Heømaò
37006 Ledenice
37006 Nedabyle
37006 Nová Ves
37006 Srubec
37006 Staré Hodìjovice
37006 Èeské Budìjovice
37007 Borovnice
37007 Doubravice
37007 Doudleby
37007 Heømaò
37007 Kamennı Újezd
37007 Nedabyle
37007 Plav
37007 Roudné
37007 Vidov
37007 Èeské Budìjovice
37007 Øímov
37008 Doubravice
37008 Nedabyle
37008 Staré Hodìjovice
37008 Èeské Budìjovice
37010 Hrdìjovice
37010 Úsilné
37010 Èeské Budìjovice
37011 Èeské Budìjovice
37301 Temelín
37302 Všemyslice
37304 Chrášany
37305 Temelín
37311 Ledenice
37312 Borovany
37312 Jílovice
37312 Ledenice
37312 Mladošovice
37312 Strákovice
37314 Komaøice
37314 Strákovice
37315 Nová Ves
37316 Dobrá Voda u Èeskıch Budìjovic
37316 Srubec
37321 Slavèe
37322 Loèenice
37323 Svatı Jan nad Malší
37324 Øímov
37331 Olešnice
37332 Jílovice
37333 Nové Hrady
37335 Horní Stropnice
37336 Horní Stropnice
37341 Bøehov
37341 Dasnı
37341 Dolní Bukovsko
37341 Drahotìšice
37341 Dubné
37341 Hluboká nad Vltavou
37341 Hosín
37341 Hrdìjovice
37341 Olešník
37341 Pištín
37341 Radošovice
37341 Sedlec
37341 Strıèice
37341 Vlkov
37341 Èejkovice
37341 abovøesky
37343 Hluboká nad Vltavou
37344 Zliv
37346 Pištín
37347 Sedlec
37348 Dívèice
37348 Døíteò
37348 Hlavatce
37348 Mydlovary
37348 Nákøí
37348 Sedlec
37348 Zahájí
37349 Mydlovary
37350 Olešník
37351 Døíteò
37361 Hosín
37361 Hrdìjovice
37362 Chotıèany
37363 Mazelov
37363 Vitín
37363 Ševìtín
37364 Bošilec
37364 Dynín
37365 Bošilec
37365 Dolní Bukovsko
37365 Dynín
37365 Hartmanice
37365 Neplachov
37365 Ševìtín
37365 imutice
37366 imutice
37367 Borek
37367 Hrdìjovice
37367 Libníè
37371 Adamov
37371 Dubièné
37371 Hlincová Hora
37371 Hùry
37371 Jivno
37371 Libníè
37371 Rudolfov
37371 Vráto
37372 Hvozdec
37372 Lišov
37372 Zvíkov
37373 Libín
37373 Lišov
37373 Štìpánovice
37381 Kamennı Újezd
37382 Boršov nad Vltavou
37382 Kamennı Újezd
37382 Vèelná
37384 Branišov
37384 Dubné
37384 Habøí
37384 Jankov
37384 Kvítkovice
37384 Lipí
37384 Záboøí
37384 Èakov
37401 Horní Stropnice
37401 Hranice
37401 Kamenná
37401 Komaøice
37401 Loèenice
37401 Mokrı Lom
37401 Nové Hrady
37401 Olešnice
37401 Ostrolovskı Újezd
37401 Petøíkov
37401 Slavèe
37401 Strákovice
37401 Støíov
37401 Svatı Jan nad Malší
37401 Trhové Sviny
37401 Èíkrajice
37401 Øímov
37401 ár
37501 Albrechtice nad Vltavou
37501 Bechynì
37501 Beèice
37501 Chrášany
37501 Dobšice
37501 Draíè
37501 Døíteò
37501 Horní Knìeklady
37501 Hosty
37501 Modrá Hùrka
37501 Olešník
37501 Temelín
37501 Tın nad Vltavou
37501 Všemyslice
37501 imutice
37701 Blaejov
37701 Dolní Pìna
37701 Hatín
37701 Horní Pìna
37701 Horní Skrıchov
37701 Hospøíz
37701 Jindøichùv Hradec
37701 Kaèlehy
37701 Lodhéøov
37701 Polštì
37701 Ratiboø
37701 Rodvínov
37701 Støíovice
37701 Velkı Ratmírov
37801 Lásenice
37802 Dolní ïár
37802 Hatín
37802 Novosedly nad Neárkou
37802 Plavsko
37802 Pístina
37802 Pøíbraz
37802 Strá nad Neárkou
37802 Vydøí
37802 Èímìø
37803 Majdalena
37804 Chlum u Tøebonì
37806 Chlum u Tøebonì
37806 Halámky
37806 Hamr
37806 Nová Ves nad Lunicí
37806 Staòkov
37806 Suchdol nad Lunicí
37807 Rapšach
37808 Dvory nad Lunicí
37809 Nová Ves nad Lunicí
37810 Èeské Velenice
37816 Lomnice nad Lunicí
37817 Novosedly nad Neárkou
37818 Pístina
37818 Støíbøec
37821 Bøezina
37821 Deštná
37821 Doòov
37821 Drahov
37821 Drunèe
37821 Kardašova Øeèice
37821 Pleše
37821 Pluhùv ïár
37821 Ratiboø
37821 Rosièka
37821 Svìtce
37821 Velkı Ratmírov
37821 Višòová
37821 Vícemil
37821 Záhoøí
37821 Újezdec
37824 Pluhùv ïár
37825 Deštná
37826 Lodhéøov
37831 Horní Pìna
37832 Èímìø
37833 Kunak
37833 Nová Bystøice
37833 Èlunek
37833 Èímìø
37841 Jarošov nad Neárkou
37842 Bednárec
37842 Bednáreèek
37842 Dívèí Kopy
37842 Hadravova Rosièka
37842 Horní Radouò
37842 Jarošov nad Neárkou
37842 Kamennı Malíkov
37842 Kostelní Radouò
37842 Nová Vèelnice
37842 Okrouhlá Radouò
37842 Vlèetínec
37842 ïár
37843 Horní Radouò
37846 Roseè
37852 Blaejov
37853 Boøetín
37853 Heømaneè
37853 Horní Meziøíèko
37853 Horní Nìmèice
37853 Jilem
37853 Kunak
37853 Nová Olešná
37853 Panské Dubenky
37853 Popelín
37853 Strmilov
37853 Studená
37853 Støíovice
37853 Zahrádky
37853 Èeskı Rudolec
37853 Èlunek
37855 Popelín
37856 Jilem
37856 Studená
37861 Èlunek
37862 Kunak
37871 Staré Hobzí
37872 Píseèné
37873 Dešná
37881 Cizkrajov
37881 Dešná
37881 Nová Bystøice
37881 Píseèné
37881 Slavonice
37881 Staré Hobzí
37881 Staré Mìsto pod Landštejnem
37881 Èeskı Rudolec
37881 upanovice
37882 Staré Mìsto pod Landštejnem
37883 Èeskı Rudolec
37891 Budíškovice
37892 Budeè
37901 Cep
37901 Chlum u Tøebonì
37901 Domanín
37901 Dunajovice
37901 Frahel
37901 Hatín
37901 Hrachovištì
37901 Jílovice
37901 Klec
37901 Libín
37901 Lomnice nad Lunicí
37901 Lunice
37901 Mladošovice
37901 Novosedly nad Neárkou
37901 Ponìdra
37901 Ponìdráka
37901 Pøíbraz
37901 Smrov
37901 Støíbøec
37901 Tøeboò
37901 Záblatí
38001 Budeè
38001 Budíškovice
38001 Báòovice
38001 Daèice
38001 Dobrohoš
38001 Horní Slatina
38001 Høíšice
38001 Kostelní Vydøí
38001 Peè
38001 Radkovice u Budèe
38001 Staré Hobzí
38001 Tøebìtice
38001 Volfíøov
38001 Èervenı Hrádek
38001 Èeskı Rudolec
38101 Bohdalovice
38101 Boletice
38101 Chvalšiny
38101 Hoøice na Šumavì
38101 Kájov
38101 Malšín
38101 Pøídolí
38101 Pøíseèná
38101 Romitál na Šumavì
38101 Srnín
38101 Vìtøní
38101 Zlatá Koruna
38101 Èeskı Krumlov
38201 Dolní Tøebonín
38202 Zlatá Koruna
38203 Brloh
38203 Chvalšiny
38203 Holubov
38203 Køeme
38203 Nová Ves
38206 Brloh
38208 Boletice
38208 Chvalšiny
38211 Bohdalovice
38211 Vìtøní
38216 Svìtlík
38218 Romberk nad Vltavou
38221 Kájov
38222 Hoøice na Šumavì
38223 Èerná v Pošumaví
38226 Frymburk
38226 Horní Planá
38226 Èerná v Pošumaví
38229 Polná na Šumavì
38232 Chlumec
38232 Dolní Tøebonín
38232 Kaplice
38232 Mirkovice
38232 Mojné
38232 Netøebice
38232 Støíte
38232 Velešín
38232 Vìovatá Plánì
38232 Zlatá Koruna
38232 Zubèice
38232 Zvíkov
38241 Benešov nad Èernou
38241 Besednice
38241 Bujanov
38241 Dolní Dvoøištì
38241 Horní Dvoøištì
38241 Kaplice
38241 Malonty
38241 Omlenice
38241 Pohorská Ves
38241 Romitál na Šumavì
38241 Sobìnov
38241 Støíte
38242 Støíte
38272 Dolní Dvoøištì
38273 Louèovice
38273 Malšín
38273 Pøední Vıtoò
38273 Vyšší Brod
38276 Louèovice
38278 Lipno nad Vltavou
38279 Frymburk
38281 Besednice
38282 Benešov nad Èernou
38283 Pohorská Ves
38291 Malonty
38292 Romitál na Šumavì
38293 Horní Dvoøištì
38301 Buk
38301 Chroboly
38301 Drslavice
38301 Dub
38301 Dvory
38301 Hracholusky
38301 Husinec
38301 Kratušín
38301 Ktiš
38301 Køišanov
38301 Lhenice
38301 Mièovice
38301 Nebahovy
38301 Prachatice
38301 Pìènov
38301 Radhostice
38301 Strunkovice nad Blanicí
38301 Svatá Maøí
38301 Tìšovice
38301 Vitìjovice
38301 Vlachovo Bøezí
38301 Volary
38301 Zbytiny
38301 Záblatí
38301 Zábrdí
38301 Šumavské Hoštice
38301 ernovice
38301 árovná
38401 Nebahovy
38402 Lhenice
38403 Ktiš
38404 Chroboly
38404 Ktiš
38411 Babice
38411 Chvalovice
38411 Hracholusky
38411 Lhenice
38411 Libìjovice
38411 Luice
38411 Mahouš
38411 Malovice
38411 Netolice
38411 Nìmèice
38411 Olšovice
38411 Strunkovice nad Blanicí
38421 Husinec
38422 Bohunice
38422 Budkov
38422 Bušanovice
38422 Chlumany
38422 Dub
38422 Lipovice
38422 Tvrzice
38422 Vlachovo Bøezí
38422 Újezdec
38425 Dub
38426 Strunkovice nad Blanicí
38427 Vitìjovice
38432 Laištì
38433 Záblatí
38441 Zbytiny
38442 Lenora
38443 Stránı
38444 Stoec
38451 Horní Planá
38451 Horní Vltavice
38451 Lenora
38451 Nová Pec
38451 Stoec
38451 Volary
38451 elnava
38462 Nová Pec
38471 Buk
38471 Šumavské Hoštice
38472 Zdíkov
38473 Dráov
38473 Døešín
38473 Nicov
38473 Stachy
38473 Vacov
38473 Vacovice
38473 Vimperk
38473 Vrbice
38473 Zdíkov
38481 Bohumilice
38481 Bošice
38481 Lèovice
38481 Radhostice
38481 Svatá Maøí
38481 Zálezly
38481 Èkynì
38486 Vacov
38491 Horní Vltavice
38492 Borová Lada
38493 Kvilda
38501 Borová Lada
38501 Horní Vltavice
38501 Horská Kvilda
38501 Kubova Hu
38501 Kvilda
38501 Lenora
38501 Nové Hutì
38501 Svatá Maøí
38501 Vimperk
38601 Bratronice
38601 Chrášovice
38601 Doubravice
38601 Drachkov
38601 Drouetice
38601 Hlupín
38601 Horní Poøíèí
38601 Jinín
38601 Kalenice
38601 Krejnice
38601 Krty-Hradec
38601 Kuøimany
38601 Kváskovice
38601 Libìtice
38601 Miloòovice
38601 Mnichov
38601 Mutìnice
38601 Nebøehovice
38601 Osek
38601 Paraèov
38601 Pracejovice
38601 Pøešovice
38601 Radomyšl
38601 Radošovice
38601 Rovná
38601 Skály
38601 Slaník
38601 Sousedovice
38601 Strakonice
38601 Støelské Hoštice
38601 Tøebohostice
38601 Tøešovice
38601 Velká Turná
38601 Úlehle
38601 Únice
38601 Èejetice
38601 Èestice
38601 Øepice
38601 Štìkeò
38701 Hoštice
38701 Litochovice
38701 Malenice
38701 Milejovice
38701 Nihošovice
38701 Nišovice
38701 Nìmìtice
38701 Pøechovice
38701 Pøední Zborovice
38701 Pøedslavice
38701 Radošovice
38701 Strunkovice nad Volyòkou
38701 Volynì
38701 Èepøovice
38701 Èestice
38706 Malenice
38711 Katovice
38715 Støelské Hoštice
38716 Hoslovice
38716 Kalenice
38716 Kladruby
38716 Kraselov
38716 Krejnice
38716 Novosedly
38716 Pracejovice
38716 Strašice
38716 Volenice
38716 Zvotoky
38716 Štìchovice
38719 Dráov
38719 Døešín
38719 Hoslovice
38719 Nihošovice
38719 Nová Ves
38719 Nìmèice
38719 Vacovice
38719 Zahorèice
38719 Úlehle
38719 Èestice
38731 Radomyšl
38732 Sedlice
38733 Kadov
38734 Záboøí
38735 Doubravice
38736 Meèichov
38737 Tøebohostice
38742 Bìlèice
38742 Hornosín
38742 Kocelovice
38742 Lnáøe
38742 Pøedmíø
38743 Bìlèice
38751 Štìkeò
38752 Cehnice
38756 Èepøovice
38771 Èíèenice
38772 Libìjovice
38773 Bavorov
38773 Budynì
38773 Bílsko
38773 Hájek
38773 Krajníèko
38773 Mìkynec
38773 Pivkovice
38773 Radìjovice
38775 Skoèice
38801 Bezdìdovice
38801 Blatná
38801 Bratronice
38801 Buzice
38801 Bìlèice
38801 Chlum
38801 Chobot
38801 Hajany
38801 Kadov
38801 Laany
38801 Laánky
38801 Lom
38801 Maèkov
38801 Myštice
38801 Sedlice
38801 Tchoøovice
38801 Uzenice
38801 Uzenièky
38801 Èeèelovice
38801 Škvoøetice
38901 Bavorov
38901 Cehnice
38901 Chelèice
38901 Drahonice
38901 Krašlovice
38901 Libìjovice
38901 Pohorovice
38901 Skoèice
38901 Stoice
38901 Truskovice
38901 Vodòany
38901 Èejetice
38901 Èíèenice
39001 Tábor
39002 Košice
39002 Libìjice
39002 Lom
39002 Planá nad Lunicí
39002 Radimovice u elèe
39002 Slapy
39002 Tábor
39002 Zhoø u Tábora
39002 Ústrašice
39003 Tábor
39005 Tábor
39101 Planá nad Lunicí
39101 Sezimovo Ústí
39102 Planá nad Lunicí
39102 Sezimovo Ústí
39111 Planá nad Lunicí
39116 Myslkovice
39117 Košice
39118 Choustník
39120 Radenín
39121 Turovec
39126 Tuèapy
39127 Dírná
39131 Balkova Lhota
39131 Draice
39131 Drhovice
39131 Jistebnice
39131 Meziøíèí
39131 Nasavrky
39131 Radimovice u Tábora
39131 Radkov
39131 Svrabov
39131 Tábor
39132 Jistebnice
39133 Borotín
39133 Jistebnice
39135 Borotín
39136 Sudomìøice u Tábora
39137 Chotoviny
39137 Jedlany
39137 Košín
39137 Tábor
39142 Ratiboøské Hory
39143 Bradáèov
39143 Bìleè
39143 Dolní Hrachovice
39143 Hlasivo
39143 Mladá Voice
39143 Nemyšl
39143 Nová Ves u Mladé Voice
39143 Oldøichov
39143 Pohnánec
39143 Pohnání
39143 Pojbuky
39143 Ratiboøské Hory
39143 Rodná
39143 Slapsko
39143 Smilovy Hory
39143 Vilice
39143 Zadní Støíte
39143 Zhoø u Mladé Voice
39143 Øemíèov
39143 Šebíøov
39152 Smilovy Hory
39153 Vodice
39155 Chrbonín
39155 Chınov
39155 Dlouhá Lhota
39155 Dolní Hoøice
39155 Nová Ves u Chınova
39155 Radenín
39155 Turovec
39155 Vodice
39156 Sezimovo Ústí
39156 Turovec
39156 Tábor
39161 Opaøany
39161 Stádlec
39161 Øepeè
39162 Stádlec
39165 Bechynì
39165 Dobronice u Bechynì
39165 Haškovcova Lhota
39165 Hodonice
39165 Hodìtín
39165 Radìtice
39165 Rataje
39165 Stádlec
39165 Sudomìøice u Bechynì
39165 Záhoøí
39165 Èenkov u Bechynì
39165 Èernıšovice
39171 Bøeznice
39172 Sudomìøice u Bechynì
39173 Hlavatce
39174 eleè
39175 Beèice
39175 Draièky
39175 Hlavatce
39175 Malšice
39175 Skrıchov u Malšic
39175 Slapy
39175 eleè
39176 Slapy
39181 Borkovice
39181 Drahov
39181 Hodìtín
39181 Maice
39181 Sviny
39181 Val
39181 Veselí nad Lunicí
39181 Vlkov
39181 Zlukov
39181 Zálší
39181 Øípec
39181 íšov
39201 Budislav
39201 Chotìmice
39201 Choustník
39201 Dráchov
39201 Dírná
39201 Hlavatce
39201 Katov
39201 Klenovice
39201 Komárov
39201 Košice
39201 Krtov
39201 Krátošice
39201 Mezná
39201 Mlıny
39201 Psárov
39201 Pøehoøov
39201 Roudná
39201 Sedleèko u Sobìslavì
39201 Skalice
39201 Skopytce
39201 Sobìslav
39201 Tuèapy
39201 Tøebìjice
39201 Vesce
39201 Vlastiboø
39201 Vlèeves
39201 Zvìrotice
39201 Øípec
39301 Boejov
39301 Bácovice
39301 Bìlá
39301 Dehtáøe
39301 Dobrá Voda
39301 Dubovice
39301 Horní Cerekev
39301 Horní Ves
39301 Jankov
39301 Krasíkovice
39301 Mezná
39301 Moraveè
39301 Nová Buková
39301 Nová Cerekev
39301 Novı Rychnov
39301 Olešná
39301 Ondøejov
39301 Pavlov
39301 Pelhøimov
39301 Proseè pod Køemešníkem
39301 Putimov
39301 Rynárec
39301 Støíte
39301 Støíte pod Køemešníkem
39301 Svépravice
39301 Velkı Rybník
39301 Vokov
39301 Vyskytná
39301 Zachotín
39301 Zajíèkov
39301 Ústrašín
39301 Èelistná
39301 Èernov
39301 Èervená Øeèice
39301 Èíkov
39301 irov
39401 Rynárec
39403 Horní Cerekev
39404 Novı Rychnov
39405 Vyskytná
39409 Kojèice
39411 Cetoraz
39412 Obrataò
39413 Kámen
39413 Zlátenka
39414 Leskovice
39415 Nová Cerekev
39421 Hoøepník
39422 Buøenice
39422 Košetice
39424 Køešín
39426 Lukavec
39427 Vyklantice
39428 Velká Chyška
39443 Mladé Bøíštì
39444 eliv
39445 Køelovice
39446 Èervená Øeèice
39451 Kalištì
39452 Kejlice
39456 Senoaty
39459 Koberovice
39461 Boejov
39462 Libkova Voda
39463 Èastrov
39464 Polesí
39464 Poèátky
39468 Stojèín
39468 Èastrov
39468 irovnice
39470 Boøetín
39470 Kamenice nad Lipou
39470 Lhota-Vlasenice
39470 Mnich
39470 Nová Cerekev
39470 Rodinov
39470 Støíte
39470 Tìmice
39470 Veselá
39470 Vèelnièka
39470 Èastrov
39470 Èernovice
39491 Bohdalín
39492 Mnich
39493 Mnich
39494 Èernovice
39495 Køeè
39496 Tìmice
39501 Arneštovice
39501 Boøetice
39501 Bratøice
39501 Buøenice
39501 Chyšná
39501 Chıstovice
39501 Dobrá Voda u Pacova
39501 Dùl
39501 Eš
39501 Hojovice
39501 Hoøepník
39501 Košetice
39501 Kámen
39501 Køešín
39501 Lesná
39501 Lidmaò
39501 Litohoš
39501 Lukavec
39501 Martinice u Onšova
39501 Mezilesí
39501 Obrataò
39501 Onšov
39501 Pacov
39501 Pošná
39501 Rovná
39501 Salaèova Lhota
39501 Samšín
39501 Tìchobuz
39501 Vlèeves
39501 Vyklantice
39501 Vysoká Lhota
39501 Vìná
39501 Zhoøec
39501 Zlátenka
39501 Útìchovice
39501 Útìchovice pod Straištìm
39501 Útìchovièky
39501 Èáslavsko
39601 Budíkov
39601 Bystrá
39601 Hojanovice
39601 Horní Rápotice
39601 Hoøice
39601 Humpolec
39601 Jeov
39601 Jiøice
39601 Kalištì
39601 Koberovice
39601 Komorovice
39601 Køelovice
39601 Mladé Bøíštì
39601 Mysletín
39601 Proseè
39601 Píš
39601 Sedlice
39601 Senoaty
39601 Staré Bøíštì
39601 Syrov
39601 Vojslavice
39601 Vystrkov
39601 Èejov
39601 Øeèice
39601 eliv
39701 Albrechtice nad Vltavou
39701 Dobev
39701 Dolní Novosedly
39701 Drhovle
39701 Kestøany
39701 Kluky
39701 Oslov
39701 Ostrovec
39701 Putim
39701 Písek
39701 Pøedotice
39701 Smetanova Lhota
39701 Temešvár
39701 Varvaov
39701 Vlastec
39701 Vojníkov
39701 Vrcovice
39701 Vrá
39701 Zvíkovské Podhradí
39701 Záhoøí
39701 Èíová
39801 Mirotice
39804 Boudy
39804 Cerhonice
39804 Horosedly
39804 Kolí
39804 Králova Lhota
39804 Lety
39804 Minice
39804 Mirotice
39804 Mirovice
39804 Mišovice
39804 Myslín
39804 Nerestce
39804 Nevìzice
39804 Probulov
39804 Rakovice
39804 Smetanova Lhota
39804 Varvaov
39804 Èimelice
39806 Horosedly
39806 Mirovice
39807 Orlík nad Vltavou
39811 Albrechtice nad Vltavou
39811 Heømaò
39811 Paseky
39811 Protivín
39811 Raice
39811 Skály
39811 Tálín
39811 ïár
39815 Tálín
39816 Albrechtice nad Vltavou
39817 Albrechtice nad Vltavou
39818 Záhoøí
39819 Kluky
39821 Kestøany
39822 Raice
39831 Èíová
39832 Vrá
39833 Ostrovec
39834 Kuèeø
39835 Oslov
39842 Veselíèko
39843 Bernartice
39843 Borovany
39843 Branice
39843 Jetìtice
39843 Køenovice
39843 Køianov
39843 Okrouhlá
39843 Olešná
39843 Podolí I
39843 Slabèice
39843 Stehlovice
39843 Veselíèko
39843 Zbìšièky
39847 Slabèice
39848 Jetìtice
39851 Boetice
39851 Sepekov
39852 Nadìjkov
39853 Chyšky
39855 Kováøov
39858 Kostelec nad Vltavou
39859 Hrejkovice
39901 Boetice
39901 Chyšky
39901 Hrazany
39901 Hrejkovice
39901 Jickovice
39901 Kostelec nad Vltavou
39901 Kováøov
39901 Kvìtov
39901 Milevsko
39901 Nadìjkov
39901 Nechvalice
39901 Osek
39901 Petrovice
39901 Pøeborov
39901 Pøeštìnice
39901 Sepekov
39901 Vlksice
39901 Zbelítov
39901 Zhoø
40001 Ústí nad Labem
40002 Chuderov
40002 Habrovany
40002 Homole u Panny
40002 Libouchec
40002 Maleèov
40002 Malé Bøezno
40002 Povrly
40002 Stebno
40002 Tašov
40002 Trmice
40002 Velké Bøezno
40002 Velké Chvojno
40002 Zubrnice
40002 Ústí nad Labem
40002 Øehlovice
40003 Ústí nad Labem
40004 Trmice
40007 Ústí nad Labem
40010 Chlumec
40010 Ústí nad Labem
40011 Ústí nad Labem
40301 Dolní Zálezly
40302 Ústí nad Labem
40313 Øehlovice
40317 Chabaøovice
40317 Krupka
40317 Pøestanov
40321 Ústí nad Labem
40322 Ústí nad Labem
40323 Velké Bøezno
40327 Maleèov
40331 Ryjice
40331 Ústí nad Labem
40332 Povrly
40334 Velké Chvojno
40335 Libouchec
40336 Tisá
40337 Petrovice
40338 Telnice
40339 Chlumec
40340 Ústí nad Labem
40502 Benešov nad Plouènicí
40502 Bynovec
40502 Dobkovice
40502 Dolní Habartice
40502 Dìèín
40502 Františkov nad Plouènicí
40502 Heømanov
40502 Horní Habartice
40502 Huntíøov
40502 Høensko
40502 Janov
40502 Janská
40502 Jetøichovice
40502 Jílové
40502 Kunratice
40502 Labská Stráò
40502 Malá Veleò
40502 Malšovice
40502 Merboltice
40502 Rùová
40502 Starı Šachov
40502 Tìchlovice
40502 Valkeøice
40502 Verneøice
40502 Veselé
40502 Èeská Kamenice
40505 Dìèín
40701 Jílové
40702 Jílové
40703 Dobkovice
40703 Malšovice
40711 Dìèín
40713 Kámen
40713 Ludvíkovice
40714 Arnoltice
40715 Srbská Kamenice
40716 Jetøichovice
40717 Høensko
40721 Èeská Kamenice
40722 Benešov nad Plouènicí
40723 Františkov nad Plouènicí
40724 Valkeøice
40725 Verneøice
40729 Velká Bukovina
40741 Dobrná
40742 Markvartice
40744 Chøibská
40745 Kytlice
40746 Krásná Lípa
40747 Dolní Poustevna
40747 Doubice
40747 Krásná Lípa
40747 Lipová
40747 Lobendava
40747 Rybništì
40747 Staré Køeèany
40747 Varnsdorf
40747 Velkı Šenov
40747 Šluknov
40751 Rybništì
40752 Varnsdorf
40753 Jiøíkov
40755 Dolní Podluí
40756 Jiøetín pod Jedlovou
40757 Horní Podluí
40760 Staré Køeèany
40761 Staré Køeèany
40777 Šluknov
40778 Velkı Šenov
40779 Mikulášovice
40780 Vilémov
40781 Lipová
40782 Dolní Poustevna
40784 Lobendava
40801 Jiøetín pod Jedlovou
40801 Rumburk
40801 Staré Køeèany
41002 Chotimìø
41002 Chotìšov
41002 Evaò
41002 Keblice
41002 Køesín
41002 Lhotka nad Labem
41002 Libochovice
41002 Lovosice
41002 Lukavec
41002 Malé ernoseky
41002 Radovesice
41002 Siøejovice
41002 Slatina
41002 Vchynice
41002 Velemín
41002 Úpohlavy
41002 Èerniv
41002 Èíkovice
41002 abovøesky nad Ohøí
41101 Píšany
41101 alhostice
41103 Libochovany
41108 Bechlín
41108 Hoštka
41108 Raèice
41108 Snìdovice
41108 Úštìk
41108 Štìtí
41111 Sulejovice
41112 Èíkovice
41113 Tøebenice
41114 Vlastislav
41115 Chodovlice
41115 Dlakovice
41115 Dìèany
41115 Jenèice
41115 Lkáò
41115 Podsedice
41115 Sedlec
41115 Tøebenice
41115 Tøebívlice
41116 Klapı
41117 Libochovice
41118 Budynì nad Ohøí
41119 Martinìves
41119 Mšené-láznì
41120 Mšené-láznì
41121 Vrbièany
41131 Velemín
41132 Velemín
41133 Prackovice nad Labem
41141 itenice
41142 Ploskovice
41145 Chotinìves
41145 Drahobuz
41145 Horní Øepèice
41145 Levín
41145 Libìšice
41145 Loveèkovice
41145 Polepy
41145 Úštìk
41146 Libìšice
41147 Polepy
41147 Vrutice
41148 Køešice
41155 Terezín
41156 Bohušovice nad Ohøí
41162 Snìdovice
41164 Vrbice
41171 Chodouny
41172 Hoštka
41173 Štìtí
41174 Snìdovice
41181 Brozany nad Ohøí
41182 Doksany
41183 Hrobce
41183 idovice
41184 Straškov-Vodochody
41185 Horní Beøkovice
41186 Bechlín
41187 Krabèice
41201 Bohušovice nad Ohøí
41201 Bròany
41201 Bıèkovice
41201 Chudoslavice
41201 Hlinná
41201 Hrobce
41201 Kamık
41201 Køešice
41201 Libochovany
41201 Libotenice
41201 Libìšice
41201 Litomìøice
41201 Loveèkovice
41201 Malíè
41201 Michalovice
41201 Miøejovice
41201 Mlékojedy
41201 Oleško
41201 Ploskovice
41201 Polepy
41201 Staòkovice
41201 Terezín
41201 Travèice
41201 Trnovany
41201 Tøebušín
41201 Velké ernoseky
41201 itenice
41301 Brozany nad Ohøí
41301 Brzánky
41301 Budynì nad Ohøí
41301 Bøíza
41301 Chodouny
41301 Ctinìves
41301 Dobøíò
41301 Dolánky nad Ohøí
41301 Dušníky
41301 Kleneè
41301 Kostomlaty pod Øípem
41301 Krabèice
41301 Kyškovice
41301 Libkovice pod Øípem
41301 Mnetìš
41301 Nové Dvory
41301 Pøestavlky
41301 Raèinìves
41301 Rochov
41301 Roudnice nad Labem
41301 Vrakov
41301 Vrbice
41301 Vrutice
41301 Vìdomice
41301 Záluí
41301 Èernouèek
41301 Èernìves
41501 Boøislav
41501 Bystøany
41501 Bany
41501 Dubí
41501 Kladruby
41501 Kostomlaty pod Milešovkou
41501 Modlany
41501 Ohníè
41501 Rtynì nad Bílinou
41501 Srbice
41501 Svìtec
41501 Teplice
41501 Újezdeèek
41501 alany
41501 im
41503 Teplice
41510 Teplice
41701 Dubí
41702 Dubí
41703 Dubí
41704 Hrob
41705 Osek
41712 Proboštov
41713 Modlany
41722 Háj u Duchcova
41723 Košany
41724 Jeníkov
41725 Lahoš
41731 Novosedlice
41741 Krupka
41742 Krupka
41752 Hostomice
41753 Svìtec
41754 Kostomlaty pod Milešovkou
41757 Hrobèice
41761 Bystøany
41762 Rtynì nad Bílinou
41763 alany
41765 Ohníè
41771 Zabrušany
41772 Ledvice
41781 Moldava
41801 Bílina
41804 Hrobèice
41804 Lukov
41804 Mìrunice
41804 Svìtec
41901 Duchcov
41901 Mikulov
43001 Blatno
43001 Bílence
43001 Chomutov
43001 Hora Svatého Šebestiána
43001 Hrušovany
43001 Køimov
43001 Málkov
43001 Místo
43001 Nezabylice
43001 Všehrdy
43001 Údlice
43001 Èernovice
43003 Chomutov
43004 Chomutov
43101 Spoøice
43102 Málkov
43111 Jirkov
43111 Otvice
43111 Pesvice
43111 Vrskmaò
43111 Vysoká Pec
43111 Všestudy
43114 Strupèice
43115 Vrskmaò
43121 Boleboø
43132 Kalek
43141 Údlice
43143 Hrušovany
43144 Droukovice
43145 Bøezno
43151 Domašín
43151 Klášterec nad Ohøí
43151 Okounov
43151 Perštejn
43151 Strá nad Ohøí
43153 Pìtipsy
43154 Vilémov
43155 Radonice
43156 Mašov
43157 Chbany
43158 Místo
43159 Vysoká Pec
43163 Perštejn
43182 Hora Svatého Šebestiána
43183 Vısluní
43184 Mìdìnec
43186 Kováøská
43191 Kryštofovy Hamry
43191 Louèná pod Klínovcem
43191 Vejprty
43201 Kadaò
43201 Radonice
43201 Rokle
43201 Vilémov
43401 Beèov
43401 Braòany
43401 Bìlušice
43401 Havraò
43401 Horní Jiøetín
43401 Korozluky
43401 Lišnice
43401 Luice
43401 Malé Bøezno
43401 Most
43401 Obrnice
43401 Patokryje
43401 Polerady
43401 Skršín
43401 Volevèice
43401 elenice
43501 Havraò
43502 Most
43511 Lom
43513 Meziboøí
43521 Obrnice
43522 Braòany
43524 Luice
43526 Beèov
43532 Mariánské Radèice
43533 Louka u Litvínova
43542 Litvínov
43543 Horní Jiøetín
43545 Nová Ves v Horách
43546 Hora Svaté Kateøiny
43547 Brandov
43601 Klíny
43601 Litvínov
43601 Èeskı Jiøetín
43603 Litvínov
43801 Bitozeves
43801 Blšany
43801 Bøezno
43801 Chbany
43801 Deštnice
43801 Holedeè
43801 Liboøice
43801 Libìdice
43801 Libìšice
43801 Lipno
43801 Mìcholupy
43801 Nové Sedlo
43801 Podboøany
43801 Pìtipsy
43801 Raèetice
43801 Staòkovice
43801 Tuchoøice
43801 Velemyšleves
43801 Záluice
43801 Èeradice
43801 atec
43801 ielice
43901 Èernèice
43902 Cítoliby
43903 Chlumèany
43904 Høíškov
43905 Panenskı Tınec
43906 Vrbno nad Lesy
43907 Peruc
43908 Peruc
43909 Slavìtín
43914 Smolnice
43915 Vinaøice
43921 Koštice
43922 Choov
43923 Lenešice
43924 Raná
43926 Libèeves
43931 Mìcholupy
43942 Postoloprty
43949 Staòkovice
43963 Libìšice
43965 Høivice
43967 Roèov
43968 Domoušice
43969 Tuchoøice
43971 Nepomyšl
43972 Krásnı Dvùr
43975 Liboèany
43981 Kryry
43982 Vroutek
43983 Lubenec
43984 Blatno
43985 Petrohrad
43986 Kryry
43987 Oèihov
43988 Blšany
44001 Bitozeves
44001 Blaim
44001 Blšany u Loun
44001 Brodec
44001 Bøvany
44001 Chlumèany
44001 Choov
44001 Chraberce
44001 Dobromìøice
44001 Domoušice
44001 Høivice
44001 Høíškov
44001 Jimlín
44001 Kozly
44001 Koštice
44001 Libèeves
44001 Lipno
44001 Lišany
44001 Louny
44001 Líšany
44001 Nová Ves
44001 Obora
44001 Opoèno
44001 Peruc
44001 Pnìtluky
44001 Postoloprty
44001 Poèedìlice
44001 Raná
44001 Roèov
44001 Slavìtín
44001 Staòkovice
44001 Touetín
44001 Veltìe
44001 Vršovice
44001 Vıškov
44001 Zbrašín
44001 Úherce
44001 elkovice
44001 erotín
44101 Blatno
44101 Kryry
44101 Krásnı Dvùr
44101 Lubenec
44101 Mašov
44101 Nepomyšl
44101 Petrohrad
44101 Podboøanskı Rohozec
44101 Podboøany
44101 Valeè
44101 Veliká Ves
44101 Vroutek
46001 Kryštofovo Údolí
46001 Liberec
46001 Strá nad Nisou
46005 Liberec
46006 Liberec
46007 Liberec
46008 Liberec
46010 Liberec
46014 Liberec
46015 Liberec
46303 Strá nad Nisou
46311 Liberec
46312 Dlouhı Most
46312 Jeømanice
46312 Liberec
46312 Šimonovice
46331 Bílı Kostel nad Nisou
46331 Chrastava
46331 Frıdlant
46331 Mníšek
46331 Nová Ves
46331 Oldøichov v Hájích
46334 Chotynì
46334 Hrádek nad Nisou
46342 Bílá
46342 Frıdštejn
46342 Hodkovice nad Mohelkou
46343 Bílá
46343 Kobyly
46343 Proseè pod Ještìdem
46343 Svìtlá pod Ještìdem
46343 Všelibice
46343 Èeskı Dub
46344 Paceøice
46344 Pìnèín
46344 Radimovice
46344 Sychrov
46344 Vlastiboøice
46344 ïárek
46345 Kobyly
46345 Laany
46345 Pìnèín
46345 Sobìslavice
46345 Svijanskı Újezd
46345 Ètveøín
46346 Pøíšovice
46346 Svijany
46348 Cetenov
46348 Hlavice
46348 Všelibice
46352 Cetenov
46352 Janùv Dùl
46352 Oseèná
46352 Ralsko
46353 Janovice v Podještìdí
46353 Køiany
46353 Rynoltice
46353 Zdislava
46362 Bílı Potok
46362 Hejnice
46362 Láznì Libverda
46365 Jindøichovice pod Smrkem
46365 Nové Mìsto pod Smrkem
46373 Habartice
46373 Pertoltice
46373 Višòová
46373 Èernousy
46401 Bulovka
46401 Dolní Øasnice
46401 Dìtøichov
46401 Frıdlant
46401 Heømanice
46401 Horní Øasnice
46401 Krásnı Les
46401 Kunratice
46401 Raspenava
46401 Višòová
46601 Jablonec nad Nisou
46602 Jablonec nad Nisou
46602 Luèany nad Nisou
46604 Jablonec nad Nisou
46605 Jablonec nad Nisou
46606 Jablonec nad Nisou
46801 Jablonec nad Nisou
46801 Maršovice
46802 Dalešice
46802 Puleènı
46802 Rychnov u Jablonce nad Nisou
46803 Rádlo
46804 Jablonec nad Nisou
46811 Janov nad Nisou
46812 Bedøichov
46821 Maršovice
46821 Nová Ves nad Nisou
46821 Pìnèín
46822 Frıdštejn
46822 Jílové u Drkova
46822 Koberovy
46822 Lounice
46822 Líšnı
46822 Malá Skála
46822 Radèice
46822 Skuhrov
46822 Vlastiboø
46822 Zlatá Olešnice
46822 eleznı Brod
46824 Drkov
46825 Zásada
46826 Pìnèín
46827 Nová Ves nad Nisou
46833 Jenišovice
46841 Tanvald
46843 Albrechtice v Jizerskıch horách
46843 Jiøetín pod Bukovou
46844 Josefùv Dùl
46844 Luèany nad Nisou
46845 Velké Hamry
46846 Plavy
46847 Zlatá Olešnice
46848 Koøenov
46849 Koøenov
46850 Koøenov
46851 Smrovka
46861 Desná
46871 Luèany nad Nisou
47001 Kozly
47001 Kvítkov
47001 Sosnová
47001 Strunice
47001 Stvolínky
47001 Èeská Lípa
47002 Blíevedly
47002 Bohatice
47002 Dubá
47002 Holany
47002 Horní Police
47002 Kravaøe
47002 Strunice
47002 Stvolínky
47002 Velenice
47002 Zahrádky
47002 Zákupy
47002 andov
47006 Èeská Lípa
47101 Zahrádky
47102 Kravaøe
47102 Stvolínky
47103 Kravaøe
47104 Blíevedly
47105 andov
47106 Horní Police
47107 andov
47108 Strunice
47111 Horní Libchava
47111 Èeská Lípa
47112 Volfartice
47113 Novı Oldøichov
47114 Kamenickı Šenov
47115 Prysk
47116 Polevsko
47117 Skalice u Èeské Lípy
47118 Novı Bor
47121 Èeská Lípa
47123 Zákupy
47124 Mimoò
47124 Noviny pod Ralskem
47124 Pertoltice pod Ralskem
47124 Ralsko
47125 Jablonné v Podještìdí
47125 Velkı Valtinov
47126 Dubnice
47127 Strá pod Ralskem
47128 Hamr na Jezeøe
47129 Brništì
47141 Dubá
47151 Svor
47152 Sloup v Èechách
47153 Svojkov
47154 Cvikov
47155 Kunratice u Cvikova
47156 Cvikov
47156 Maøenice
47157 Krompach
47157 Maøenice
47158 Cvikov
47161 Chlum
47161 Jestøebí
47162 Okna
47163 Doksy
47167 Provodín
47201 Bezdìz
47201 Blatce
47201 Chlum
47201 Doksy
47201 Dubá
47201 Jestøebí
47201 Luka
47201 Skalka u Doks
47201 Tachov
47201 Tuhaò
47201 Vrchovany
47201 dírec
47301 Chotovice
47301 Cvikov
47301 Novı Bor
47301 Okrouhlá
47301 Radvanec
47301 Sluneèná
47301 Svor
47301 Zákupy
50002 Hradec Králové
50003 Divec
50003 Hradec Králové
50003 Skalice
50003 Èernilov
50004 Hradec Králové
50006 Hradec Králové
50008 Hradec Králové
50009 Hradec Králové
50011 Hradec Králové
50012 Hradec Králové
50301 Hradec Králové
50302 Hradec Králové
50302 Lochenice
50302 Pøedmìøice nad Labem
50303 Benátky
50303 Habøina
50303 Holohlavy
50303 Hoøinìves
50303 Lejšovka
50303 Máslojedy
50303 Raèice nad Trotinou
50303 Sendraice
50303 Skalice
50303 Smiøice
50303 Smrov
50303 Vrchovnice
50303 Vırava
50303 Èernilov
50304 Èernoice
50305 Luany
50306 Hoøinìves
50311 Hradec Králové
50312 Nedìlištì
50312 Stìery
50312 Støezetice
50312 Svìtí
50312 Všestary
50313 Dohalice
50314 Straèov
50315 Boharynì
50315 Dohalice
50315 Dolní Pøím
50315 Hnìvèeves
50315 Hrádek
50315 Králíky
50315 Kunèice
50315 Lodín
50315 Mokrovousy
50315 Myštìves
50315 Many
50315 Nechanice
50315 Petrovice
50315 Puchlovice
50315 Pšánky
50315 Sadová
50315 Sovìtice
50315 Straèov
50315 Tøesovice
50315 Všestary
50315 Èistìves
50316 Dolní Pøím
50321 Hradec Králové
50321 Stìery
50322 Libèany
50323 Boharynì
50324 Kratonohy
50325 Dobøenice
50326 Osice
50327 Hvozdnice
50327 Lhota pod Libèany
50327 Libèany
50327 Osice
50327 Osièky
50327 Praskaèka
50327 Radostov
50327 Radíkovice
50327 Roudnice
50327 Syrovátka
50327 Tìchlovice
50327 Urbanice
50331 Vysoká nad Labem
50332 Hradec Králové
50333 Praskaèka
50341 Hradec Králové
50343 Èernilov
50344 Libøice
50346 Blešno
50346 Bìleè nad Orlicí
50346 Jeníkovice
50346 Libníkovice
50346 Librantice
50346 Tıništì nad Orlicí
50346 Tøebechovice pod Orebem
50346 Èernilov
50351 Babice
50351 Bìrunice
50351 Chlumec nad Cidlinou
50351 Chudeøice
50351 Klamoš
50351 Kosice
50351 Kratonohy
50351 Lišice
50351 Mlékosrby
50351 Nepolisy
50351 Nové Mìsto
50351 Novı Bydov
50351 Obìdovice
50351 Olešnice
50351 Písek
50351 Pøevıšov
50351 Stará Voda
50352 Skøivany
50353 Sloupno
50353 Smidary
50353 Vinary
50353 Šaplava
50354 Ohnišany
50355 Petrovice
50356 Hlušice
50356 Vinary
50357 Starı Bydov
50361 Lovèice
50362 Luec nad Cidlinou
50363 Nepolisy
50364 Mìník
50365 Kosièky
50366 Káranice
50401 Barchov
50401 Humburky
50401 Kobylice
50401 Králíky
50401 Mìník
50401 Novı Bydov
50401 Petrovice
50401 Prasek
50401 Smidary
50401 Zachrašany
50401 Zdechovice
50601 Brada-Rybníèek
50601 Bukvice
50601 Butoves
50601 Bøezina
50601 Chyjice
50601 Dolní Lochov
50601 Dílce
50601 Holenice
50601 Holín
50601 Jinolice
50601 Jièín
50601 Jièínìves
50601 Kacákova Lhota
50601 Kbelnice
50601 Knìnice
50601 Konecchlumí
50601 Kostelec
50601 Kovaè
50601 Libošovice
50601 Libuò
50601 Mladìjov
50601 Nemyèeves
50601 Ohaveè
50601 Ohaøice
50601 Ostruno
50601 Podhradí
50601 Podùlší
50601 Samšina
50601 Slatiny
50601 Staré Místo
50601 Støevaè
50601 Troskovice
50601 Tuø
50601 Vitinìves
50601 Zámostí-Blata
50601 Úlibice
50601 Èešov
50702 eretice
50703 Kozojedy
50703 Sbìø
50703 Sekeøice
50703 Vinary
50703 Volanice
50703 Vrbice
50703 Vysoké Veselí
50703 eretice
50704 Tøtìnice
50705 Konecchlumí
50706 Luany
50707 Úlibice
50711 Valdice
50712 Radim
50713 Bradlecká Lhota
50713 Døevìnice
50713 Kyje
50713 Radim
50713 Sobìraz
50713 eleznice
50715 Libuò
50721 Veliš
50722 Støevaè
50723 Baèalky
50723 Bystøice
50723 Dìtenice
50723 Libáò
50723 Markvartice
50723 Rokytòany
50723 Sedlištì
50723 Staré Hrady
50723 Zelenecká Lhota
50723 Údrnice
50724 Dìtenice
50731 Jièínìves
50732 Budèeves
50732 Bìchary
50732 Cholenice
50732 Kopidlno
50732 Slavhostice
50732 Údrnice
50732 idovice
50733 Jièínìves
50733 Vršce
50734 lunice
50742 Markvartice
50743 Markvartice
50743 Osek
50743 Sobotka
50744 Libošovice
50745 Mladìjov
50745 Újezd pod Troskami
50752 Ostromìø
50753 Chomutice
50754 Podhorní Újezd a Vojice
50758 Mlázovice
50759 Šárovcova Lhota
50771 Borek
50771 Miletín
50771 Rohoznice
50771 Tetín
50771 Vøesník
50771 Úhlejov
50773 Dobrá Voda u Hoøic
50777 Cerekvice nad Bystøicí
50781 Choteè
50781 Holovousy
50781 Láznì Bìlohrad
50781 Mlázovice
50781 Svatojanskı Újezd
50781 Šárovcova Lhota
50782 Pecka
50782 Vidochov
50791 Levínská Olešnice
50791 Nová Paka
50791 Stará Paka
50791 Svojek
50792 Úbislavice
50801 Bašnice
50801 Boháòka
50801 Bílsko u Hoøic
50801 Bøíšany
50801 Cerekvice nad Bystøicí
50801 Chomutice
50801 Holovousy
50801 Hoøice
50801 Jeøice
50801 Lukavec u Hoøic
50801 Lískovice
50801 Milovice u Hoøic
50801 Nevratice
50801 Ostromìø
50801 Petrovièky
50801 Podhorní Újezd a Vojice
50801 Rašín
50801 Sobèice
50801 Staré Smrkovice
50801 Sukorady
50801 Tøebnouševes
50801 Èervená Tøemešná
50801 Šárovcova Lhota
50901 Nová Paka
50901 Stará Paka
50901 Vidochov
50901 Úbislavice
51101 Hrubá Skála
51101 Kacanovy
51101 Karlovice
51101 Klokoèí
51101 Louèky
51101 Modøišice
51101 Mírová pod Kozákovem
51101 Ohrazenice
51101 Olešnice
51101 Radostná pod Kozákovem
51101 Rakousy
51101 Turnov
51101 Vyskeø
51101 Všeò
51201 Slaná
51202 Košálov
51203 Libštát
51204 Møíèná
51204 Peøimov
51206 Benešov u Semil
51206 Semily
51206 Slaná
51211 Vysoké nad Jizerou
51212 Jesennı
51213 Bozkov
51231 Roztoky u Jilemnice
51232 Martinice v Krkonoších
51232 Roztoky u Jilemnice
51233 Studenec
51234 Horka u Staré Paky
51235 Èistá u Horek
51236 Horní Branná
51237 Benecko
51238 Vítkovice
51241 Víchová nad Jizerou
51242 Poniklá
51243 Jablonec nad Jizerou
51243 Vysoké nad Jizerou
51244 Rokytnice nad Jizerou
51245 Rokytnice nad Jizerou
51246 Harrachov
51247 Paseky nad Jizerou
51251 Košálov
51251 Lomnice nad Popelkou
51251 Struinec
51251 Syøenov
51252 Veselá
51253 Tatobity
51261 Pøepeøe
51263 Hrubá Skála
51263 Ktová
51263 Lomnice nad Popelkou
51263 Radostná pod Kozákovem
51263 Rovensko pod Troskami
51263 Tatobity
51263 Troskovice
51263 Veselá
51263 Újezd pod Troskami
51263 ernov
51264 Vyskeø
51265 Všeò
51271 Nová Ves nad Popelkou
51301 Bystrá nad Jizerou
51301 Chuchelna
51301 Háje nad Jizerou
51301 Jablonec nad Jizerou
51301 Jesennı
51301 Pøíkrı
51301 Roprachtice
51301 Roztoky u Semil
51301 Semily
51301 Slaná
51301 Vysoké nad Jizerou
51301 Záhoøí
51401 Benecko
51401 Bukovina u Èisté
51401 Bìlá
51401 Horka u Staré Paky
51401 Horní Branná
51401 Jablonec nad Jizerou
51401 Jestøabí v Krkonoších
51401 Jilemnice
51401 Košálov
51401 Kruh
51401 Levínská Olešnice
51401 Poniklá
51401 Roztoky u Jilemnice
51401 Studenec
51401 Víchová nad Jizerou
51601 Jahodov
51601 Javornice
51601 Liberk
51601 Rokytnice v Orlickıch horách
51601 Rychnov nad Knìnou
51601 Solnice
51601 Synkov-Slemeno
51601 Tøebešov
51601 Vamberk
51601 Zdobnice
51601 Èerníkovice
51603 Lukavice
51603 Rychnov nad Knìnou
51701 Solnice
51702 Kvasiny
51702 Solnice
51703 Liberk
51703 Lukavice
51703 Oseènice
51703 Skuhrov nad Bìlou
51704 Èerníkovice
51711 Javornice
51712 Liberk
51721 Borohrádek
51721 Lièno
51721 Lípa nad Orlicí
51721 Nová Ves
51721 Olešnice
51721 Tıništì nad Orlicí
51721 Vodìrady
51721 Zdelov
51721 ïár nad Orlicí
51722 Albrechtice nad Orlicí
51723 ïár nad Orlicí
51724 Borohrádek
51725 Èermná nad Orlicí
51731 Bolehoš
51732 Pøepychy
51732 Trnov
51733 Trnov
51734 Vodìrady
51735 Lièno
51736 Olešnice
51741 Borovnice
51741 Chleny
51741 Høibiny-Ledská
51741 Koldín
51741 Kostelec nad Orlicí
51741 Kostelecké Horky
51741 Krchleby
51741 Lhoty u Potštejna
51741 Libel
51741 Lupenice
51741 Polom
51741 Proruby
51741 Svídnice
51741 Tutleky
51741 Vamberk
51741 Vrbice
51741 Èastolovice
51741 Èermná nad Orlicí
51741 Èestice
51742 Doudleby nad Orlicí
51743 Potštejn
51743 Zámìl
51745 Chleny
51750 Èastolovice
51754 Vamberk
51755 Rybná nad Zdobnicí
51756 Slatina nad Zdobnicí
51757 Pìèín
51757 Slatina nad Zdobnicí
51761 Bartošovice v Orlickıch horách
51761 Kunvald
51761 Pìèín
51761 Rokytnice v Orlickıch horách
51761 Øíèky v Orlickıch horách
51764 Orlické Záhoøí
51771 Králova Lhota
51771 Ledce
51771 Mokré
51771 Oèelice
51771 Rohenice
51771 Vysokı Újezd
51771 Èeské Meziøíèí
51772 Jílovice
51773 Opoèno
51783 Olešnice v Orlickıch horách
51784 Ohnišov
51791 Deštné v Orlickıch horách
51791 Sedloòov
51792 Kounov
51793 Dobré
51801 Baèetín
51801 Bohdašín
51801 Bystré
51801 Byzhradec
51801 Bílı Újezd
51801 Chlístov
51801 Dobruška
51801 Dobré
51801 Dobøany
51801 Janov
51801 Kounov
51801 Ohnišov
51801 Olešnice v Orlickıch horách
51801 Opoèno
51801 Podbøezí
51801 Pohoøí
51801 Semechnice
51801 Snìné
51801 Trnov
51801 Val
51803 Podbøezí
53002 Barchov
53002 Dašice
53002 Dolní Roveò
53002 Dubany
53002 Jezboøice
53002 Kostìnice
53002 Lány u Dašic
53002 Mikulovice
53002 Moravany
53002 Opatovice nad Labem
53002 Ostøešany
53002 Pardubice
53002 Slepotice
53002 Spojil
53002 Srnojedy
53002 Staré Jesenèany
53002 Starı Mateøov
53002 Tøebosice
53002 Úhøetická Lhota
53002 Èeperka
53003 Pardubice
53006 Pardubice
53009 Pardubice
53012 Pardubice
53301 Pardubice
53303 Dašice
53304 Choteè
53304 Kunìtice
53304 Rokytno
53304 Sezemice
53304 Újezd u Sezemic
53305 Døíteè
53311 Zdechovice
53312 Chvaletice
53312 Kojice
53313 Zdechovice
53313 Øeèany nad Labem
53314 Kladruby nad Labem
53315 Hlaveèník
53316 Chıš
53316 Kladruby nad Labem
53316 Malé Vıkleky
53316 Pøepychy
53316 Sopøeè
53316 Strašov
53316 Tetov
53316 Vápno
53316 Újezd u Pøelouèe
53316 áravice
53321 Vysoké Chvojno
53322 Bıš
53332 Èepí
53333 Pardubice
53341 Bukovka
53341 Kasalice
53341 Køièeò
53341 Láznì Bohdaneè
53341 Neratov
53341 Pravy
53341 Pøelovice
53341 Rohoznice
53341 Vlèí Habøina
53341 Voleè
53341 Vyšehnìvice
53341 Èerná u Bohdanèe
53341 ivanice
53342 ivanice
53343 Rohovládova Bìlá
53344 Staré dánice
53345 Dolany
53345 Libišany
53345 Opatovice nad Labem
53345 Plch
53345 Podùlšany
53345 Srch
53345 Stéblová
53345 Èeperka
53351 Pardubice
53352 Bukovina nad Labem
53352 Hrobice
53352 Nìmèice
53352 Pardubice
53352 Ráby
53352 Srch
53352 Staré Hradištì
53352 Èeperka
53353 Pardubice
53354 Rybitví
53361 Choltice
53362 Svojšice
53363 Turkovice
53364 Lipoltice
53371 Dolní Roveò
53372 Moravany
53373 Uhersko
53374 Horní Jelení
53375 Dolní Øedice
53375 Horní Øedice
53401 Borek
53401 Bıš
53401 Chvojenec
53401 Holice
53401 Horní Jelení
53401 Jaroslav
53401 Moravany
53401 Ostøetín
53401 Pobìovice u Holic
53401 Radhoš
53401 Rokytno
53401 Trusnov
53401 Uhersko
53401 Veliny
53401 Èasy
53501 Bezdìkov
53501 Brloh
53501 Bukovina u Pøelouèe
53501 Bøehy
53501 Choltice
53501 Chrtníky
53501 Holotín
53501 Jankovice
53501 Jedousov
53501 Jeníkovice
53501 Kladruby nad Labem
53501 Lipoltice
53501 Litošice
53501 Mokošín
53501 Morašice
53501 Pobìovice u Pøelouèe
53501 Pøelouè
53501 Selmice
53501 Semín
53501 Sovolusky
53501 Stojice
53501 Svinèany
53501 Trnávka
53501 Turkovice
53501 Urbanice
53501 Valy
53501 Veselí
53501 Zdechovice
53501 Øeèany nad Labem
53701 Chrudim
53701 Døenice
53701 Lány
53701 Orel
53701 Rabštejnská Lhota
53701 Slatiòany
53701 Sobìtuchy
53701 Tunìchody
53701 Tøibøichy
53703 Chrudim
53705 Chrudim
53801 Bylany
53802 Morašice
53803 Heømanùv Mìstec
53803 Hošalovice
53803 Klešice
53803 Kostelec u Heømanova Mìstce
53803 Morašice
53803 Míèov-Sušice
53803 Naèešice
53803 Podhoøany u Ronova
53803 Rozhovice
53803 Stolany
53803 Vyice
53803 Vápennı Podol
53803 Úherèice
53804 Prachovice
53805 Seè
53807 Bojanov
53807 Libomìøice
53807 Seè
53821 Chrudim
53821 Køianovice
53821 Libomìøice
53821 Liciboøice
53821 Lukavice
53821 Mladoòovice
53821 Morašice
53821 Orel
53821 Rabštejnská Lhota
53821 Slatiòany
53821 Svídnice
53821 umberk
53823 Liciboøice
53824 Svídnice
53825 Ctìtín
53825 Hodonín
53825 Horní Bradlo
53825 Krásné
53825 Libkov
53825 Miøetice
53825 Nasavrky
53825 Trhová Kamenice
53825 Èeské Lhotice
53826 Bojanov
53831 Chrudim
53832 Úhøetice
53833 Trojovice
53834 Rosice
53835 Zajeèice
53836 umberk
53841 Podhoøany u Ronova
53842 Ronov nad Doubravou
53843 Biskupice
53843 Bousov
53843 Bìstvina
53843 Knìice
53843 Lipovec
53843 Ronov nad Doubravou
53843 Seè
53843 Tøemošnice
53843 lebské Chvalovice
53845 Bìstvina
53851 Bítovany
53851 Chrast
53851 Horka
53851 Smrèek
53851 Vrbatùv Kostelec
53851 Zajeèice
53851 Zájezdec
53851 Øestoky
53854 Hroubovice
53854 Jenišovice
53854 Lozice
53854 Lue
53854 Støemošice
53854 Øepníky
53861 Koèí
53862 Boøice
53862 Dolní Bezdìkov
53862 Dvakaèovice
53862 Honbice
53862 Hrochùv Tınec
53862 Naboèany
53862 Pøestavlky
53862 Rosice
53862 Vejvanovice
53862 Èankovice
53863 Chroustovice
53863 Jenišovice
53863 Ostrov
53863 Rosice
53863 Stradouò
53863 Vinary
53864 Jenišovice
53865 Øepníky
53901 Dìdová
53901 Hamry
53901 Hlinsko
53901 Holetín
53901 Jeníkov
53901 Kamenièky
53901 Kladno
53901 Krouna
53901 Krucemburk
53901 Mrákotín
53901 Pokøikov
53901 Raná
53901 Studnice
53901 Trhová Kamenice
53901 Vojtìchov
53901 Vortová
53901 Vysoèina
53901 Vítanov
53901 Vèelákov
53901 Všeradov
53941 Kamenièky
53942 Svratouch
53943 Krouna
53943 Otradov
53944 Bor u Skutèe
53944 Hluboká
53944 Krouna
53944 Leština
53944 Nové Hrady
53944 Perálec
53944 Proseè
53944 Pøíluka
53944 Zderaz
53945 Nové Hrady
53952 Trhová Kamenice
53953 Horní Bradlo
53955 Miøetice
53956 Vrbatùv Kostelec
53957 Vèelákov
53961 Vortová
53962 Hlinsko
53971 Holetín
53972 Raná
53973 Hluboká
53973 Leštinka
53973 Prosetín
53973 Pøedhradí
53973 Skuteè
53973 Tisovec
53973 Vrbatùv Kostelec
53974 Pøedhradí
53976 Prosetín
54101 Bernartice
54101 Chvaleè
54101 Lampertice
54101 Mladé Buky
54101 Staré Buky
54101 Trutnov
54101 Vlèice
54101 Zlatá Olešnice
54101 acléø
54102 Trutnov
54103 Trutnov
54201 acléø
54203 Královec
54204 Bernartice
54211 Chvaleè
54212 Radvanice
54213 Jívka
54221 Pec pod Snìkou
54223 Mladé Buky
54224 Mladé Buky
54224 Svoboda nad Úpou
54225 Janské Láznì
54226 Horní Maršov
54226 acléø
54227 Malá Úpa
54232 Batòovice
54232 Havlovice
54232 Libòatov
54232 Maršov u Úpice
54232 Slatina nad Úpou
54232 Suchovršice
54232 Trutnov
54232 Velké Svatoòovice
54232 Úpice
54232 Èervenı Kostelec
54233 Havlovice
54233 Rtynì v Podkrkonoší
54234 Batòovice
54234 Jívka
54234 Malé Svatoòovice
54234 Rtynì v Podkrkonoší
54234 Velké Svatoòovice
54235 Velké Svatoòovice
54236 Libòatov
54237 Batòovice
54242 Pilníkov
54301 Vrchlabí
54302 Vrchlabí
54303 Vrchlabí
54341 Dolní Lánov
54341 Lánov
54342 Dolní Dvùr
54344 Dolní Dvùr
54344 Èernı Dùl
54351 Vrchlabí
54351 Špindlerùv Mlın
54352 Stráné
54361 Kunèice nad Labem
54362 Dolní Branná
54371 Chotìvice
54371 Dolní Kalná
54371 Dolní Olešnice
54371 Horní Kalná
54371 Horní Olešnice
54371 Hostinné
54371 Klášterská Lhota
54371 Kunèice nad Labem
54371 Mostek
54371 Èermná
54372 Rudník
54372 Èernı Dùl
54373 Proseèné
54374 Dolní Kalná
54375 Dolní Olešnice
54376 Chotìvice
54377 Èermná
54401 Bílá Tøemešná
54401 Doubravice
54401 Dvùr Králové nad Labem
54401 Hajnice
54401 Høibojedy
54401 Kocbeøe
54401 Kohoutov
54401 Kuks
54401 Lanov
54401 Libotov
54401 Litíè
54401 Nemojov
54401 Stanovice
54401 Trotina
54401 Tøebihoš
54401 Vilantice
54401 Vlèkovice v Podkrkonoší
54401 Vítìzná
54401 Zdobín
54401 Zábøezí-Øeèice
54404 Dvùr Králové nad Labem
54442 Choustníkovo Hradištì
54443 Heømanice
54443 Kuks
54451 Doubravice
54452 Bílé Polièany
54454 Velkı Vøešov
54455 Dubenec
54461 Nemojov
54462 Vítìzná
54464 Kocbeøe
54466 Hajnice
54472 Bílá Tøemešná
54472 Dolní Brusnice
54474 Horní Brusnice
54475 Borovnièka
54475 Horní Brusnice
54475 Mostek
54475 Tøebihoš
54477 Borovnice
54701 Borová
54701 Kramolna
54701 Náchod
54701 Studnice
54701 Vysokov
54901 Bohdašín
54901 Janov
54901 Jestøebí
54901 Libchynì
54901 Nahoøany
54901 Nové Mìsto nad Metují
54901 Novı Hrádek
54901 Pøibyslav
54901 Sendra
54901 Slavoòov
54901 Slavìtín nad Metují
54901 Vršovka
54901 Èernèice
54906 Bohuslavice
54907 Nahoøany
54908 Provodov-Šonov
54911 Dolní Radechová
54912 Vysokov
54921 Èeská Èermná
54922 Novı Hrádek
54923 Mezilesí
54931 Bezdìkov nad Metují
54931 Hronov
54931 Machov
54931 Stárkov
54931 Velké Petrovice
54931 Velké Poøíèí
54931 Vysoká Srbská
54931 Èeská Metuje
54931 ïár nad Metují
54931 ïárky
54932 Velké Poøíèí
54934 Hronov
54936 Stárkov
54937 Vysoká Srbská
54937 ïárky
54941 Horní Radechová
54941 Hronov
54941 Rtynì v Podkrkonoší
54941 Stárkov
54941 Zábrodí
54941 Èervená Hora
54941 Èervenı Kostelec
54946 Horní Radechová
54947 Slatina nad Úpou
54948 Studnice
54952 Adršpach
54954 Bezdìkov nad Metují
54954 Bukovice
54954 Police nad Metují
54954 Suchı Dùl
54954 Velké Petrovice
54954 ïár nad Metují
54955 ïár nad Metují
54956 Èeská Metuje
54957 Adršpach
54957 Teplice nad Metují
54962 Suchı Dùl
54963 Machov
54964 Bezdìkov nad Metují
54971 Šonov
54972 Otovice
54973 Martínkovice
54974 Boanov
54981 Mezimìstí
54982 Vernéøovice
54983 Hynèice
54983 Jetøichov
54983 Mezimìstí
54984 Heømánkovice
55001 Broumov
55001 Hejtmánkovice
55001 Heømánkovice
55001 Køinice
55101 Hoøenice
55101 Jaromìø
55101 Nahoøany
55101 Novı Ples
55101 Rasošky
55101 Ronov
55101 Velká Jesenice
55101 Vlkov
55101 Zaloòov
55101 Šestajovice
55102 Jaromìø
55102 Rasošky
55203 Dolany
55203 Nahoøany
55203 Provodov-Šonov
55203 Rychnovek
55203 Studnice
55203 Velkı Tøebešov
55203 Vysokov
55203 Èeská Skalice
55203 Øíkov
55203 ernov
55204 Chvalkovice
55204 Dolany
55205 Brzice
55205 Hoøièky
55205 Lhota pod Hoøièkami
55205 Litoboø
55205 Mezileèí
55205 Slatina nad Úpou
55205 Vestec
55211 Velichovky
55212 Heømanice
55221 Rasošky
55222 Jasenná
55224 Velká Jesenice
55225 Rychnovek
56002 Nìmèice
56002 Pøívrat
56002 Rybník
56002 Semanín
56002 Vlèkov
56002 Èeská Tøebová
56101 Dolní Dobrouè
56101 Hnátnice
56101 ampach
56102 Dolní Dobrouè
56112 Brandıs nad Orlicí
56113 Sudslava
56114 Èeské Libchavy
56115 Sopotnice
56116 Libchavy
56117 Dlouhá Tøebová
56118 Nìmèice
56122 Ostrov
56123 Damníkov
56123 Luková
56124 Tøebovice
56125 Rudoltice
56131 Tatenice
56132 Cotkytle
56133 Horní Heømanice
56134 Vıprachtice
56141 Øetová
56141 Øetùvka
56151 Letohrad
56151 Lukavice
56152 Vermìøovice
56153 Dolní Èermná
56154 Bystøec
56155 Orlièky
56156 Horní Èermná
56161 Èervená Voda
56162 Èervená Voda
56163 Nekoø
56164 Bystøec
56164 Jablonné nad Orlicí
56164 Jamné nad Orlicí
56164 Mistrovice
56164 Mladkov
56164 Nekoø
56164 Sobkovice
56164 Studené
56164 Tìchonín
56164 Èenkovice
56165 Jamné nad Orlicí
56166 Tìchonín
56167 Mladkov
56168 Lichkov
56169 Dolní Morava
56169 Králíky
56169 Èervená Voda
56170 Píseèná
56181 Kunvald
56182 Klášterec nad Orlicí
56184 Líšnice
56184 amberk
56185 Èeská Rybná
56186 Záchlumí
56201 Dolní Dobrouè
56201 Hrádek
56201 Jehnìdí
56201 Orlické Podhùøí
56201 Oucmanice
56201 Podlesí
56201 Seè
56201 Sudislav nad Orlicí
56201 Velká Skrovnice
56201 Ústí nad Orlicí
56203 Ústí nad Orlicí
56204 Ústí nad Orlicí
56206 Ústí nad Orlicí
56301 Albrechtice
56301 Anenská Studánka
56301 Cotkytle
56301 Dolní Èermná
56301 Horní Heømanice
56301 Horní Tøešòovec
56301 Horní Èermná
56301 Koruna
56301 Krasíkov
56301 Lanškroun
56301 Lubník
56301 Luková
56301 Petrovice
56301 Stráná
56301 Sázava
56301 Trpík
56301 Vıprachtice
56301 ichlínek
56401 Dlouhoòovice
56401 Hejnice
56401 Helvíkovice
56401 Kamenièná
56401 Klášterec nad Orlicí
56401 Kunvald
56401 Líšnice
56401 Mladkov
56401 Pastviny
56401 Èeské Petrovice
56401 Šedivec
56401 amberk
56401 ampach
56501 Bošín
56501 Bìstovice
56501 Choceò
56501 Koldín
56501 Kosoøín
56501 Mostek
56501 Nasavrky
56501 Plchovice
56501 Skoøenice
56501 Svatı Jiøí
56501 Zálší
56501 Záøecká Lhota
56501 Újezd u Chocnì
56542 Vraclav
56543 Zámrsk
56544 Sruby
56552 Èeské Heømanice
56553 Sloupnice
56555 Hrušová
56601 Buèina
56601 Dobøíkov
56601 Dbánov
56601 Javorník
56601 Libecina
56601 Pustina
56601 Slatina
56601 Sruby
56601 Tisová
56601 Tıniško
56601 Vodìrady
56601 Vraclav
56601 Vraèovice-Orlov
56601 Vysoké Mıto
56601 Zádolí
56601 Zámrsk
56601 Èeské Heømanice
56601 Øepníky
56802 Banín
56802 Dìtøichov
56802 Javorník
56802 Kamenná Horka
56802 Karle
56802 Kukle
56802 Mikuleè
56802 Opatovec
56802 Pohledy
56802 Sklené
56802 Svitavy
56901 Hradec nad Svitavou
56902 Brnìnec
56902 Bøezová nad Svitavou
56903 Rozhraní
56904 Bohuòov
56904 Brnìnec
56904 Chrastavec
56904 Lavièné
56904 Rudná
56904 Študlov
56904 elivsko
56905 Bìlá nad Svitavou
56906 Vítìjeves
56907 Radimìø
56911 Koclíøov
56912 Opatov
56914 Vendolí
56921 Moravská Tøebová
56922 Køenov
56923 Bøezina
56924 Kunèina
56932 Staré Mìsto
56933 Tøebaøov
56934 Rychnov na Moravì
56935 Mladìjov na Moravì
56941 Mìsteèko Trnávka
56942 Chornice
56943 Bezdìèí u Trnávky
56943 Biskupice
56943 Bìlá u Jevíèka
56943 Bøezina
56943 Bøezinky
56943 Chornice
56943 Dlouhá Louèka
56943 Hartinkov
56943 Janùvky
56943 Jaromìøice
56943 Jevíèko
56943 Mìsteèko Trnávka
56943 Slatina
56943 Vráné
56943 Vysoká
56943 Víska u Jevíèka
56944 Jaromìøice
56951 Morašice
56953 Cerekvice nad Louènou
56955 Janov
56956 Èistá
56957 Trstìnice
56957 Èistá
56961 Dolní Újezd
56962 Sebranice
56963 Lubná
56965 Budislav
56966 Jarošov
56967 Litomyšl
56967 Osík
56971 Pomezí
56972 Rohozná
56973 Svojanov
56974 Trpín
56982 Borová
56982 Krouna
56982 Oldøiš
56982 Pustá Kamenice
56982 Pustá Rybná
56991 Jedlová
56992 Bystré
56992 Hartmanice
56992 Nedvìzí
56992 Rohozná
56992 Svojanov
56992 Trpín
56993 Korouhev
56994 Telecí
57001 Benátky
57001 Bohuòovice
57001 Cerekvice nad Louènou
57001 Chmelík
57001 Chotovice
57001 Chotìnov
57001 Desná
57001 Dolní Újezd
57001 Horky
57001 Horní Újezd
57001 Janov
57001 Litomyšl
57001 Makov
57001 Morašice
57001 Nová Sídla
57001 Nová Ves u Jarošova
57001 Nìmèice
57001 Osík
57001 Poøíèí u Litomyšle
57001 Sedlištì
57001 Strakov
57001 Suchá Lhota
57001 Trek
57001 Vidlatá Seè
57001 Újezdec
57001 Øídkı
57101 Bezdìèí u Trnávky
57101 Borušov
57101 Dìtøichov u Moravské Tøebové
57101 Gruna
57101 Koclíøov
57101 Linhartice
57101 Malíkov
57101 Moravská Tøebová
57101 Mìsteèko Trnávka
57101 Radkov
57101 Rozstání
57101 Staré Mìsto
57101 Vranová Lhota
57101 Útìchov
57201 Bøeziny
57201 Kamenec u Polièky
57201 Korouhev
57201 Kvìtná
57201 Oldøiš
57201 Polièka
57201 Pustá Rybná
57201 Sebranice
57201 Stašov
57201 Sádek
57201 Telecí
57201 Širokı Dùl
58001 Bartoušov
58001 Bøevnice
58001 Dolní Krupá
58001 Havlíèkùv Brod
58001 Horní Krupá
58001 Hurtova Lhota
58001 Knyk
58001 Kojetín
58001 Krásná Hora
58001 Kvìtinov
58001 Kyjov
58001 Lípa
58001 Michalovice
58001 Okrouhlice
58001 Olešná
58001 Radostín
58001 Rozsochatec
58001 Veselı ïár
58001 Vysoká
58001 Vì
58001 Èachotín
58001 Šlapanov
58001 dírec
58221 Pohled
58222 Dlouhá Ves
58222 Havlíèkova Borová
58222 Krátká Ves
58222 Modlíkov
58222 Olešenka
58222 Pohled
58222 Pøibyslav
58222 Støíbrné Hory
58222 ikovo Pole
58223 Havlíèkova Borová
58224 Oudoleò
58231 Okrouhlice
58232 Lipnice nad Sázavou
58233 Dolní Mìsto
58234 Krásná Hora
58235 Luèice
58241 Olešná
58241 Skuhrov
58242 Kámen
58243 Tis
58244 Sázavka
58245 Uhelná Pøíbram
58251 Šlapanov
58252 Vìnice
58253 Kochánov
58253 Lípa
58253 Okrouhlièka
58253 Skorkov
58253 Úhoøilka
58253 Úsobí
58253 Štoky
58254 Úsobí
58255 Boòkov
58255 Herálec
58255 Kvìtinov
58255 Slavníè
58256 Vì
58257 Lípa
58261 Èeská Bìlá
58262 Sobíòov
58263 Havlíèkova Borová
58263 Krucemburk
58263 Slavíkov
58263 Slavìtín
58263 Sobíòov
58263 dírec nad Doubravou
58264 Podmoklany
58264 dírec nad Doubravou
58265 Slavíkov
58266 Krucemburk
58271 Dolní Krupá
58272 Rozsochatec
58273 Nová Ves u Chotìboøe
58274 Jeøišno
58276 Maleè
58277 Libice nad Doubravou
58281 Habry
58282 Borek
58282 Chrtníè
58282 Golèùv Jeníkov
58282 Habry
58282 Heømanice
58282 Kraborovice
58282 Kámen
58282 Leškovice
58282 Leština u Svìtlé
58282 Nová Ves u Leštiny
58282 Podmoky
58282 Rybníèek
58282 Skryje
58282 Uhelná Pøíbram
58282 Vepøíkov
58282 Vilémov
58282 Zvìstovice
58283 Vilémov
58286 Leština u Svìtlé
58287 Èíhoš
58291 Baèkov
58291 Dolní Mìsto
58291 Druhanov
58291 Habry
58291 Krásná Hora
58291 Kunemil
58291 Malèín
58291 Nová Ves u Svìtlé
58291 Olešná
58291 Ovesná Lhota
58291 Pohleï
58291 Pøíseka
58291 Sluátky
58291 Svìtlá nad Sázavou
58291 Tis
58291 Trpišovice
58291 Vlkanov
58292 Kamenná Lhota
58293 Kolí
58294 Hnìvkovice
58301 Bezdìkov
58301 Chotìboø
58301 Dolní Sokolovec
58301 Jeøišno
58301 Jilem
58301 Jitkov
58301 Klokoèov
58301 Libice nad Doubravou
58301 Lány
58301 Maleè
58301 Nejepín
58301 Nová Ves u Chotìboøe
58301 Rušinov
58301 Sedletín
58301 Slavíkov
58301 Sloupno
58301 Uhelná Pøíbram
58301 Vepøíkov
58301 Víska
58301 Èachotín
58301 Èeská Bìlá
58301 Èeèkovice
58401 Bojištì
58401 Bìlá
58401 Chøenovice
58401 Dolní Mìsto
58401 Hnìvkovice
58401 Horní Paseka
58401 Hradec
58401 Jedlá
58401 Kamenná Lhota
58401 Kouty
58401 Kozlov
58401 Kolí
58401 Kynice
58401 Ledeè nad Sázavou
58401 Leština u Svìtlé
58401 Ostrov
58401 Pavlov
58401 Prosíèka
58401 Trpišovice
58401 Vilémovice
58401 Èíhoš
58601 Hybrálec
58601 Jihlava
58601 Mìšín
58601 Ranèíøov
58601 Èíov
58603 Malı Beranov
58801 Smrèná
58805 Boršov
58805 Dudín
58805 Dušejov
58805 Dvorce
58805 Hojkov
58805 Hubenov
58805 Milíèov
58805 Mirošov
58805 Opatov
58805 Zbilidy
58811 Støíte
58812 Dobronín
58813 Brzkov
58813 Dobronín
58813 Dobroutov
58813 Kamenná
58813 Polná
58813 Vìnièka
58813 Záborná
58813 dírec
58821 Jamné
58821 Kozlov
58821 Velkı Beranov
58821 Vysoké Studnice
58822 Brtnice
58822 Bítovèice
58822 Kamenice
58822 Luka nad Jihlavou
58823 Kamenice
58824 Kamenice
58825 Jersín
58826 Zhoø
58827 Arnolec
58827 Jamné
58827 Meziøíèko
58827 Nadìjov
58827 Rybné
58827 Stáj
58827 Vìnice
58831 Puklice
58832 Brtnice
58832 Stonaøov
58833 Cerekvièka-Rosice
58833 Hladov
58833 Otín
58833 Pavlov
58833 Stonaøov
58833 Suchá
58833 Vílanec
58834 Dlouhá Brtnice
58835 Cerekvièka-Rosice
58835 Vílanec
58841 Bílı Kámen
58841 Hybrálec
58841 Jeená
58841 Plandry
58841 Rantíøov
58841 Vyskytná nad Jihlavou
58842 Kalhov
58842 Vìtrnı Jeníkov
58842 Zbinohy
58842 Ústí
58842 Šimanov
58844 Rohozná
58845 Dolní Cerekev
58851 Batelov
58851 Cejle
58851 Dolní Cerekev
58851 Dvorce
58851 Jihlávka
58851 Kalištì
58851 Klatovec
58851 Kostelec
58851 Švábov
58852 Horní Dubenky
58854 Mrákotín
58856 Bohuslavice
58856 Borovná
58856 Dolní Vilímeè
58856 Doupì
58856 Dyjice
58856 Horní Myslová
58856 Hostìtice
58856 Knínice
58856 Kostelní Myslová
58856 Krahulèí
58856 Lhotka
58856 Markvartice
58856 Mrákotín
58856 Mysletice
58856 Nová Øíše
58856 Olšany
58856 Olší
58856 Radkov
58856 Sedlatice
58856 Strachoòovice
58856 Svojkovice
58856 Telè
58856 Tøeštice
58856 Vanov
58856 Vanùvek
58856 Volevèice
58856 Vystrèenovice
58856 Vápovice
58856 Zadní Vydøí
58856 Zdeòkov
58856 Zvolenovice
58856 Èerníè
58856 Øásná
58856 Øídelov
58861 Cejle
58861 Kostelec
58862 Dyjice
58862 Mysliboø
58862 Nevcehle
58862 Oøechov
58862 Sedlejov
58862 Urbanov
58862 atec
58864 Krasonice
58865 Nová Øíše
58866 Rozseè
58867 Stará Øíše
58901 Hodice
58901 Jezdovice
58901 Panenská Rozsíèka
58901 Pavlov
58901 Rùená
58901 Tøeš
59101 Hamry nad Sázavou
59101 Hodíškov
59101 Lhotka
59101 Obyètov
59101 Ostrov nad Oslavou
59101 Poèítky
59101 Radenice
59101 Radostín
59101 Rousmìrov
59101 Sazomín
59101 Sklené
59101 Sklené nad Oslavou
59101 Vatín
59101 Vojnùv Mìstec
59101 Vysoké
59101 Škrdlovice
59101 ïár nad Sázavou
59102 Cikháj
59102 Polnièka
59102 Svìtnov
59102 ïár nad Sázavou
59201 Herálec
59202 Chlumìtín
59202 Køiánky
59202 Snìné
59202 Svratka
59203 Daòkovice
59203 Javorek
59203 Kadov
59203 Krásné
59203 Kuklík
59203 Líšná
59203 Novı Jimramov
59203 Snìné
59203 Spìlkov
59204 Fryšava pod ákovou horou
59204 Tøi Studnì
59211 Malá Losenice
59211 Raèín
59211 Sázava
59211 Velká Losenice
59211 Vepøová
59212 Matìjov
59212 Nové Dvory
59212 Níkov
59212 Podìšín
59212 Rosièka
59212 Sirákov
59212 Sázava
59212 Újezd
59213 Bohdalov
59214 Bohdalov
59214 Budeè
59214 Bøezí nad Oslavou
59214 Kotlasy
59214 Kyjov
59214 Nové Veselí
59214 Pokojov
59214 Rudolec
59214 Újezd
59221 Karlov
59231 Køídla
59231 Nová Ves u Nového Mìsta na Moravì
59231 Nové Mìsto na Moravì
59231 Radòovice
59231 Tøi Studnì
59231 Vlachovice
59231 Zubøí
59232 Jámy
59233 Radešínská Svratka
59233 Øeèice
59241 Daleèín
59242 Borovnice
59242 Jimramov
59242 Novı Jimramov
59242 Strachujov
59242 Unèín
59242 Vìcov
59244 Vìcov
59245 Lísek
59251 Blakov
59251 Bukov
59251 Dolní Roínka
59251 Horní Roínka
59251 Milasín
59251 Rodkov
59251 Rozsochy
59251 Støíte
59251 Zvole
59252 Roná
59253 Dolní Libochová
59253 Moravecké Pavlovice
59253 Pikárec
59253 Radkov
59253 Stráek
59254 Moravec
59255 Bobrová
59255 Bobrùvka
59255 Bohdalec
59255 Dlouhé
59255 Mirošov
59255 Podolí
59255 Radešín
59255 Raèice
59256 Zvole
59257 Rozsochy
59261 Boraè
59261 Doubravník
59261 Drahonín
59261 Olší
59261 Pernštejnské Jestøabí
59262 Bıšovec
59262 Doubravník
59262 Moravecké Pavlovice
59262 Nedvìdice
59262 Sejøek
59262 Skorotice
59262 Ujèov
59262 Vìná
59262 Èernvír
59263 Štìpánov nad Svratkou
59264 Prosetín
59265 Chlum-Korouhvice
59265 Daleèín
59265 Nyklovice
59265 Roveèné
59265 Sulkovec
59265 Ubušínek
59265 Velké Tresné
59265 Vìstín
59266 Vír
59301 Bohuòov
59301 Bystøice nad Pernštejnem
59301 Bıšovec
59301 Korouné
59301 Louka
59301 Lísek
59301 Prosetín
59301 Píseèné
59301 Roná
59301 Velké Janovice
59301 Vìchnov
59301 Vìstín
59301 Vìná
59301 Štìpánov nad Svratkou
59301 dánice
59401 Baliny
59401 Bøezejc
59401 Dolní Heømanice
59401 Horní Radslavice
59401 Jabloòov
59401 Lavièky
59401 Martinice
59401 Mìøín
59401 Oslavice
59401 Osové
59401 Otín
59401 Pavlínov
59401 Petráveè
59401 Ruda
59401 Stránecká Zhoø
59401 Sviny
59401 Uhøínov
59401 Velké Meziøíèí
59401 Vídeò
59441 Uhøínov
59442 Blízkov
59442 Chlumek
59442 Mìøín
59442 Otín
59442 Stránecká Zhoø
59442 Èerná
59444 Knìeves
59444 Krásnìves
59444 Netín
59444 Pavlov
59444 Radostín nad Oslavou
59444 Zadní Zhoøec
59444 Znìtínek
59445 Ostrov nad Oslavou
59451 Borovník
59451 Dobrá Voda
59451 Horní Libochová
59451 Jívoví
59451 Kadolec
59451 Kozlov
59451 Kundratice
59451 Køianov
59451 Lubné
59451 Milešín
59451 Nová Ves
59451 Radòoves
59451 Rojetín
59451 Rozseè
59451 Sviny
59451 Tišnovská Nová Ves
59451 Vratislávka
59451 Øikonín
59451 ïárec
59452 Oøechov
59453 Bøezské
59453 Bøezí
59453 Køiínkov
59453 Osová Bítıška
59453 Skøináøov
59453 Velká Bíteš
59453 Vlkov
59453 Záblatí
59454 Køoví
59455 Dolní Louèky
59455 Horní Louèky
59455 Kaly
59455 Katov
59455 Kuøimská Nová Ves
59455 Kuøimské Jestøabí
59455 Níhov
59455 Skryje
59455 Újezd u Tišnova
59456 Kuøimská Nová Ves
59456 ïárec
59457 Vidonín
59458 Heømanov
59461 Bory
59501 Bøezské
59501 Nové Sady
59501 Velká Bíteš
60200 Brno
60300 Brno
61200 Brno
61300 Brno
61400 Brno
61500 Brno
61600 Brno
61700 Brno
61800 Brno
61900 Brno
62000 Brno
62100 Brno
62300 Brno
62400 Brno
62500 Brno
62700 Brno
62700 Šlapanice
62800 Brno
63400 Brno
63500 Brno
63600 Brno
63700 Brno
63800 Brno
63900 Brno
64100 Brno
64200 Brno
64300 Brno
64400 Brno
66401 Babice nad Svitavou
66401 Bílovice nad Svitavou
66401 Kanice
66401 Øícmanice
66402 Ochoz u Brna
66403 Podolí
66404 Hostìnice
66404 Mokrá-Horákov
66405 Jiøíkovice
66405 Tvaroná
66405 Velatice
66406 Kovalovice
66406 Vinièné Šumice
66407 Pozoøice
66407 Sivice
66408 Blaovice
66411 Zbıšov
66412 Oslavany
66417 Omice
66417 Tetèice
66423 Èebín
66424 Drásov
66431 Lelekovice
66431 Èeská
66432 Vranov
66434 Jinaèovice
66434 Kuøim
66434 Moravské Knínice
66434 Rozdrojovice
66441 Omice
66441 Popùvky
66441 Troubsko
66442 Brno
66442 Modøice
66443 Hajany
66443 elešice
66444 Oøechov
66446 Prštice
66446 Radostice
66446 Silùvky
66447 Radostice
66447 Støelice
66448 Moravany
66448 Nebovidy
66449 Ostopovice
66451 Jiøíkovice
66451 Kobylnice
66451 Ponìtovice
66451 Šlapanice
66452 Sokolnice
66453 Újezd u Brna
66453 atèany
66454 Nesvaèilka
66454 Tìšany
66455 Moutnice
66455 Mìnín
66456 Bluèina
66457 Mìnín
66457 Otmarov
66458 Prace
66459 Telnice
66461 Holasice
66461 Opatovice
66461 Popovice
66461 Rajhrad
66461 Rajhradice
66461 Rebešovice
66462 Hrušovany u Brna
66462 Ledce
66463 Pøísnotice
66463 Unkovice
66463 abèice
66464 Dolní Kounice
66464 Kupaøovice
66464 Malešovice
66464 Moravské Bránice
66464 Mìlèany
66464 Nové Bránice
66464 Odrovice
66464 Pravlov
66464 Trboušany
66465 Malešovice
66466 Medlov
66466 Nìmèièky
66467 Bratèice
66467 Sobotovice
66467 Syrovice
66471 Braníškov
66471 Brno
66471 Chudèice
66471 Hvozdec
66471 Javùrek
66471 Laánky
66471 Maršov
66471 Veverská Bítıška
66475 Deblín
66481 Brno
66481 Ostrovaèice
66481 Veverské Knínice
66482 Øíèany
66483 Domašov
66483 Javùrek
66483 Lesní Hluboké
66483 Litostrov
66483 Pøibyslavice
66483 Rudka
66483 Øíèky
66484 Babice u Rosic
66484 Lukovany
66484 Pøíbram na Moravì
66484 Rosice
66484 Stanovištì
66484 Vysoké Popovice
66484 Zakøany
66484 Zastávka
66484 Zbraslav
66484 Zálesná Zhoø
66484 Újezd u Rosic
66488 Zbraslav
66491 Biskoupky
66491 Hlína
66491 Ivanèice
66491 Ketkovice
66491 Kratochvilka
66491 Neslovice
66491 Nová Ves
66491 Oslavany
66491 Èuèice
66501 Omice
66501 Rosice
66601 Bøezina
66601 Deblín
66601 Drásov
66601 Heroltice
66601 Lomnièka
66601 Nelepeè-ernùvka
66601 Pøedklášteøí
66601 Rohozec
66601 Svatoslav
66601 Tišnov
66601 Vohanèice
66601 Úsuší
66601 Šerkovice
66601 elezné
66602 Pøedklášteøí
66602 Štìpánovice
66603 Hradèany
66603 Malhostovice
66603 Sentice
66603 Skalièka
66603 Tišnov
66603 Všechovice
66701 Vojkovice
66701 idlochovice
66902 Bezkov
66902 Chvalovice
66902 Dyje
66902 Dyjákovièky
66902 Havraníky
66902 Hnanice
66902 Kuchaøovice
66902 Lukov
66902 Mašovice
66902 Milíèovice
66902 Novı Šaldorf-Sedlešovice
66902 Podmolí
66902 Suchohrdly
66902 Vrbovec
66902 Znojmo
66904 Znojmo
67101 Citonice
67102 Chvalatice
67102 Horní Bøeèkov
67102 Lesná
67102 Onšov
67102 Vracovice
67102 Zálesí
67102 Štítary
67102 Šumná
67103 Vranov nad Dyjí
67106 Lanèov
67106 Podhradí nad Dyjí
67106 Podmyèe
67106 Starı Petøín
67106 Stálky
67106 Šafov
67107 Bítov
67107 Korolupy
67107 Lubnice
67107 Oslnovice
67107 Uherèice
67107 Vratìnín
67107 Vysoèany
67107 Zblovice
67110 Bítov
67122 Šatov
67124 Vrbovec
67125 Hodonice
67125 Tasovice
67126 Dyjákovice
67127 Hrádek
67128 Hrádek
67128 Jaroslavice
67128 Krhovice
67128 Køídlùvky
67128 Slup
67128 Valtrovice
67128 Velkı Karlov
67128 Znojmo
67129 Strachotice
67131 Únanov
67132 Plaveè
67133 Mikulovice
67134 Horní Dunajovice
67134 Tvoøihráz
67134 Vırovice
67134 eletice
67134 erotice
67138 Višòové
67139 Bìhaøovice
67140 Bìhaøovice
67140 Horní Kounice
67140 Køepice
67140 Medlice
67140 Pøeskaèe
67140 Tavíkovice
67140 Újezd
67142 Vémyslice
67151 Kravsko
67151 Olbramkostel
67151 Plenkovice
67151 Vranovská Ves
67151 Znojmo
67151 erùtky
67152 Hluboké Mašùvky
67152 Plaveè
67153 Bojanovice
67153 Jevišovice
67153 Nìmèièky
67153 Rozkoš
67153 Rudlice
67153 Slatina
67153 Støelice
67153 Vevèice
67153 Èernín
67154 Blanné
67154 Boskovštejn
67154 Ctidruice
67154 Hostim
67154 Jiøice u Moravskıch Budìjovic
67154 Prokopov
67155 Blíkovice
67156 Grešlové Mıto
67156 Pavlice
67161 Bantice
67161 Kyjovice
67161 Prosimìøice
67161 Práèe
67161 Stošíkovice na Louce
67161 Tìšetice
67161 Vítonice
67162 Oleksovice
67163 Lechovice
67164 Boice
67164 Šanov
67165 Bøeany
67167 Hrušovany nad Jevišovkou
67167 Šanov
67168 Hrabìtice
67168 Šanov
67169 Hevlín
67171 Dbánice
67171 Hostìradice
67171 Morašice
67171 Skalice
67171 Trstìnice
67172 Miroslav
67172 Miroslavské Knínice
67172 Suchohrdly u Miroslavi
67173 Dolní Dubòany
67173 Horní Dubòany
67173 Rešice
67173 Tulešice
67173 Èermákovice
67175 Jezeøany-Maršovice
67175 Lodìnice
67175 Moravskı Krumlov
67175 Olbramovice
67175 Vedrovice
67175 Šumice
67176 Bohutice
67176 Kubšice
67176 Našimìøice
67176 Olbramovice
67177 Branišovice
67178 Borotice
67178 Damnice
67178 Dolenice
67178 Jiøice u Miroslavi
67178 Litobratøice
67178 Mackovice
67178 Pravice
67178 Trnové Pole
67178 Troskotovice
67178 Èejkovice
67181 Novı Šaldorf-Sedlešovice
67181 Znojmo
67182 Dobšice
67182 Znojmo
67201 Dobelice
67201 Dobøínsko
67201 Jamolice
67201 Kadov
67201 Lesonice
67201 Moravskı Krumlov
67201 Petrovice
67201 Rybníky
67201 Tulešice
67401 Koichovice
67401 Okøešice
67401 Støíte
67401 Trnava
67401 Tøebíè
67401 Vıèapy
67501 Slavièky
67501 Smrk
67501 Vladislav
67501 Èímìø
67502 Konìšín
67502 Kozlany
67502 Okarec
67502 Studenec
67502 Tøesov
67503 Budišov
67503 Kamenice
67503 Kamenná
67503 Kojatín
67503 Nárameè
67503 Pozïatín
67503 Studnice
67503 Valdíkov
67504 Hodov
67505 Bochovice
67505 Horní Heømanice
67505 Hroznatín
67505 Novı Teleèkov
67505 Oslavièka
67505 Pøeckov
67505 Rohy
67505 Rudíkov
67505 Vlèatín
67506 Benetice
67507 Benetice
67507 Chlum
67507 Horní Smrèné
67507 Horní Vilémovice
67507 Radošov
67507 Svatoslav
67507 Èechtín
67507 Èervená Lhota
67507 Èíhalín
67508 Kouty
67521 Bransouze
67521 Heraltice
67521 Hvìzdoòovice
67521 Knìice
67521 Krahulov
67521 Nová Ves
67521 Okøíšky
67521 Petrovice
67521 Pokojovice
67521 Pøibyslavice
67521 Radonín
67521 Zašovice
67521 Èíchov
67522 Chlístov
67522 Horní Újezd
67522 Loukovice
67522 Markvartice
67522 Mastník
67522 Mikulovice
67522 Staøeè
67522 Èechoèovice
67522 Øímov
67523 Kojetice
67524 Èáslavice
67525 Rokytnice nad Rokytnou
67526 Jindøichovice
67526 Komárovice
67526 Lesná
67526 Meziøíèko
67526 Štìpkov
67526 eletava
67527 Brtnièka
67527 Hrutov
67527 Pøedín
67527 Štìmìchy
67528 Opatov
67529 Knìice
67531 Chotìbudice
67531 Jemnice
67531 Lhotice
67531 Lomy
67531 Lovèovice
67531 Menhartice
67531 Pálovice
67531 Slavíkovice
67532 Baèkovice
67532 Hornice
67532 Jiratice
67532 Kdousov
67532 Kojatice
67532 Kostníky
67532 Mladoòovice
67532 Oponešice
67532 Radotice
67532 Rácovice
67532 Tøebelovice
67533 Dešov
67534 Police
67541 Dìdice
67541 Kojatice
67541 Láz
67541 Moravské Budìjovice
67541 Nimpšov
67541 Nové Syrovice
67542 Budkov
67543 Domamil
67544 Babice
67544 Cidlina
67544 Jakubov u Moravskıch Budìjovic
67544 Lesonice
67544 Litohoø
67544 Martínkov
67544 Moravské Budìjovice
67545 Šebkovice
67550 Dukovany
67551 Blatnice
67551 Bohušice
67551 Dolní Laany
67551 Jaromìøice nad Rokytnou
67551 Lesùòky
67551 Pøíštpo
67551 Vıèapy
67552 Dolní Vilémovice
67552 Kluèov
67552 Lipník
67552 Ostašov
67552 Petrùvky
67552 Tøebenice
67552 Zárubice
67553 Valeè
67554 Dalešice
67555 Baèice
67555 Hrotovice
67555 Krhov
67555 Odunec
67555 Raèice
67555 Slavìtice
67555 Stropešín
67556 Dukovany
67557 Biskupice-Pulkov
67557 Litovany
67557 Pøešovice
67557 Rouchovany
67559 Radkovice u Hrotovic
67560 Mysliboøice
67571 Hluboké
67571 Jasenice
67571 Jinošov
67571 Krokoèín
67571 Nalouèany
67571 Námìš nad Oslavou
67571 Ocmanice
67571 Pucov
67571 Pyšel
67571 Sedlec
67571 Vícenice u Námìštì nad Oslavou
67571 Zahrádka
67573 Kralice nad Oslavou
67573 Lesní Jakubov
67573 Rapotice
67573 Sudice
67574 Bøezník
67575 Kladeruby nad Oslavou
67575 Kuroslepy
67575 Lhánice
67575 Mohelno
67575 Popùvky
67575 Senorady
67576 Hartvíkovice
67577 Kramolín
67578 Èikov
67579 Tasov
67602 Lukov
67602 Moravské Budìjovice
67602 Vícenice
67602 Zvìrkovice
67602 Èastohostice
67801 Blansko
67801 Šebrov-Kateøina
67901 Boskovice
67901 Jabloòany
67901 Krhov
67901 Lhota Rapotina
67901 Lysice
67901 Obora
67901 Skalice nad Svitavou
67901 Vodìrady
67902 Blansko
67902 Kunièky
67902 Petrovice
67902 Rájec-Jestøebí
67902 Rájeèko
67902 Spešov
67902 ïár
67903 Blansko
67903 Olomuèany
67904 Adamov
67904 Habrùvka
67905 Bukovina
67905 Bukovinka
67905 Bøezina
67905 Habrùvka
67905 Hostìnice
67905 Køtiny
67906 Jedovnice
67906 Krasová
67906 Kulíøov
67906 Lipovec
67906 Rudice
67906 Senetáøov
67906 Vilémovice
67907 Kotvrdovice
67911 Doubravice nad Svitavou
67913 Holštejn
67913 Sloup
67913 Vavøinec
67913 Vysoèany
67913 Šošùvka
67914 Ostrov u Macochy
67915 Lipovec
67921 Boøitov
67921 Brov-Jeneè
67921 Lubì
67921 Malá Lhota
67921 Èerná Hora
67921 ernovník
67922 Laany
67922 Lipùvka
67922 Milonice
67922 Svinošice
67922 Závist
67922 Újezd u Èerné Hory
67922 Èerná Hora
67922 Šebrov-Kateøina
67923 Brumov
67923 Bukovice
67923 Bìleè
67923 Hluboké Dvory
67923 Lomnice
67923 Ochoz u Tišnova
67923 Osiky
67923 Rašov
67923 Rohozec
67923 Strhaøe
67923 Synalov
67923 Zhoø
67924 Unín
67931 Sebranice
67931 Svitávka
67932 Svitávka
67933 Vísky
67934 Knínice
67935 Šebetov
67936 Vanovice
67937 Borotín
67938 Cetkovice
67939 Úsobrno
67951 Nìmèice
67952 ïárná
67953 Benešov
67961 Deštná
67961 Horní Smrov
67961 Letovice
67961 Míchov
67961 Nırov
67961 Pamìtice
67961 Roubanina
67961 Skrchov
67961 Stvolová
67961 Velké Opatovice
67962 Horní Poøíèí
67962 Køetín
67962 Lazinov
67962 Petrov
67962 Prostøední Poøíèí
67962 Sulíkov
67962 Vranová
67963 Malá Roudka
67963 Svìtlá
67963 Uhøice
67963 Velké Opatovice
67971 Bedøichov
67971 Bıkovice
67971 Dlouhá Lhota
67971 Kozárov
67971 Kunice
67971 Kunèina Ves
67971 Lhota u Lysic
67971 Lysice
67971 Štìchov
67971 erùtky
67972 Kunštát
67972 Makov
67972 Nırov
67972 Zbraslavec
67973 Rozseè nad Kunštátem
67974 Crhov
67974 Knìeves
67974 Køtìnov
67974 Lhota u Olešnice
67974 Louka
67974 Olešnice
67974 Rozsíèka
67974 Ústup
67975 Hodonín
67975 Tasovice
67975 Èernovice
67976 Drnovice
68001 Boskovice
68001 Chrudichromy
68001 Koøenec
68001 Ludíkov
68001 Okrouhlá
68001 Suchı
68001 Sudice
68001 Valchov
68001 Velenov
68001 Váany
68001 Újezd u Boskovic
68201 Bøezina
68201 Hluboèany
68201 Hoštice-Heroltice
68201 Kuèerov
68201 Køianovice u Vyškova
68201 Lysovice
68201 Medlovice
68201 Moravské Málkovice
68201 Orlovice
68201 Prusy-Boškùvky
68201 Rostìnice-Zvonovice
68201 Rybníèek
68201 Topolany
68201 Vyškov
68201 Váany
68301 Draovice
68301 Habrovany
68301 Komoøany
68301 Kovalovice
68301 Olšany
68301 Podbøeice
68301 Rousínov
68301 Tuèapy
68301 Velešovice
68303 Luleè
68303 Nemojany
68304 Drnovice
68304 Jekovice
68304 Krásensko
68304 Podomí
68304 Ruprechtov
68305 Raèice-Pístovice
68308 Nové Sady
68308 Studnice
68321 Drysice
68321 Podivice
68321 Pustimìø
68321 Radslavice
68321 Zelená Hora
68323 Dìtkovice
68323 Ivanovice na Hané
68323 Švábenice
68333 Brankovice
68333 Dobroèkovice
68333 Koušice
68333 Malínky
68333 Milonice
68333 Mouchnice
68333 Nemochovice
68333 Nemotice
68333 Nesovice
68333 Snovídky
68333 Uhøice
68335 Letonice
68341 Bohdalice-Pavlovice
68341 Chvalkovice
68341 Hvìzdlice
68341 Kozlany
68351 Holubice
68352 Hostìrádky-Rešov
68352 Hrušky
68352 Køenovice
68352 Zbıšov
68352 Šaratice
68354 Bošovice
68354 Lovèièky
68354 Milešovice
68354 Otnice
68401 Heršpice
68401 Hodìjice
68401 Kobeøice u Brna
68401 Níkovice
68401 Nìmèany
68401 Slavkov u Brna
68401 Váany nad Litavou
68501 Bohaté Málkovice
68501 Buèovice
68501 Heršpice
68501 Kojátky
68501 Køianovice
68501 Mouøínov
68501 Nevojice
68501 Rašovice
68501 dánice
68601 Kostelany nad Moravou
68601 Staré Hutì
68601 Staré Mìsto
68601 Stupava
68601 Uherské Hradištì
68603 Staré Mìsto
68604 Kunovice
68604 Podolí
68604 Popovice
68605 Uherské Hradištì
68606 Uherské Hradištì
68609 Uherské Hradištì
68703 Babice
68703 Huštìnovice
68703 Kudlovice
68704 Jankovice
68704 Košíky
68704 Sušice
68704 Traplice
68705 Jalubí
68706 Modrá
68706 Salaš
68706 Velehrad
68707 Tupesy
68708 Buchlovice
68708 Bøestek
68709 Boršice
68709 Støíbrnice
68709 Tuèapy
68710 Zlechov
68711 Topolná
68712 Bílovice
68712 Knìpole
68712 Mistøice
68712 Nedachlebice
68712 Svárov
68712 Zlámanec
68712 Èástkov
68713 Bøezolupy
68722 Ostroská Nová Ves
68723 Ostroská Lhota
68724 Uherskı Ostroh
68725 Hluk
68731 Šumice
68732 Nezdenice
68732 Rudice
68733 Drslavice
68733 Hradèovice
68733 Veletiny
68734 Uherskı Brod
68737 Oøechov
68737 Polešovice
68737 Váany
68738 Nedakonice
68741 Hostìjov
68741 Medlovice
68741 Újezdec
68742 Osvìtimany
68751 Nivnice
68752 Korytná
68753 Suchá Loz
68754 Bánov
68755 Bystøice pod Lopeníkem
68756 Pašovice
68756 Prakšice
68761 Vlènov
68762 Dolní Nìmèí
68763 Boršice u Blatnice
68764 Horní Nìmèí
68764 Slavkov
68765 Strání
68766 Strání
68767 Bøezová
68767 Lopeník
68771 Bojkovice
68771 Hostìtín
68771 Komòa
68771 Pitín
68771 Záhorovice
68774 Lopeník
68774 Starı Hrozenkov
68774 Vyškovec
68774 Vápenice
68774 ítková
68801 Uherskı Brod
69002 Bøeclav
69003 Bøeclav
69006 Bøeclav
69101 Moravskı ikov
69102 Velké Bílovice
69103 Rakvice
69104 Pøítluky
69105 Zajeèí
69106 Velké Pavlovice
69107 Nìmèièky
69108 Boøetice
69109 Vrbice
69110 Kobylí
69111 Brumovice
69112 Boleradice
69121 Sedlec
69122 Pasohlávky
69123 Cvrèovice
69123 Ivaò
69123 Pohoøelice
69124 Pøibice
69125 Vranovice
69126 Pouzdøany
69127 Popice
69129 Dolní Vìstonice
69130 Vlasatice
69141 Bøeclav
69142 Valtice
69143 Hlohovec
69144 Lednice
69145 Podivín
69146 Bøeclav
69146 Ladná
69151 Lanhot
69152 Kostice
69153 Tvrdonice
69154 Tınec
69155 Moravská Nová Ves
69156 Hrušky
69162 Uherèice
69163 Velké Nìmèice
69164 Nosislav
69164 Velké Nìmèice
69165 Køepice
69165 Nikolèice
69167 Šakvice
69168 Starovièky
69171 Diváky
69171 Nikolèice
69172 Kašnice
69172 Klobouky u Brna
69172 Morkùvky
69173 Damboøice
69173 Krumvíø
69174 Velké Hostìrádky
69175 Borkovany
69176 Šitboøice
69181 Brod nad Dyjí
69181 Bøezí
69181 Dobré Pole
69181 Horní Vìstonice
69181 Novı Pøerov
69182 Novosedly
69183 Drnholec
69183 Jevišovka
69185 Dolní Dunajovice
69186 Perná
69188 Milovice
69189 Bulhary
69201 Bavory
69201 Klentnice
69201 Mikulov
69201 Pavlov
69201 Pøítluky
69301 Horní Bojanovice
69301 Hustopeèe
69301 Kurdìjov
69301 Starovice
69301 Strachotín
69501 Hodonín
69601 Rohatec
69602 Ratíškovice
69603 Dubòany
69604 Svatoboøice-Mistøín
69605 Milotice
69606 Vacenovice
69611 Mutìnice
69612 Hovorany
69613 Šardice
69614 Karlín
69614 Terezín
69614 Èejè
69615 Èejkovice
69616 Novı Poddvorov
69616 Starı Poddvorov
69617 Dolní Bojanovice
69618 Luice
69619 Mikulèice
69621 Josefov
69621 Prušánky
69631 Bukovany
69631 Nechvalín
69631 Ostrovánky
69632 dánice
69633 Archlebov
69633 Draùvky
69634 Uhøice
69634 arošice
69635 Damboøice
69636 Násedlovice
69637 Nenkovice
69637 eletice
69638 Stavìšice
69638 Stráovice
69639 Lovèice
69641 Skoronice
69641 Vlkoš
69642 Vracov
69647 eravice
69648 Jeov
69648 Labuty
69648 Skalka
69648 Vøesovice
69649 Kelèany
69649 ádovice
69650 Hısly
69650 Moravany
69651 Kostelec
69651 Èelonice
69655 Kyjov
69661 Vnorovy
69662 Stránice
69662 Tvaroná Lhota
69663 Hroznová Lhota
69663 Kozojídky
69663 Tasov
69663 eraviny
69664 Knìdub
69665 Petrov
69666 Sudomìøice
69667 Radìjov
69671 Blatnice pod Svatım Antonínkem
69671 Blatnièka
69671 Suchov
69672 Lipov
69673 Hrubá Vrbka
69673 Kuelov
69673 Malá Vrbka
69674 Javorník
69674 Nová Lhota
69674 Suchov
69674 Velká nad Velièkou
69676 Louka
69681 Bzenec
69683 Domanín
69684 Syrovín
69684 Tìmice
69685 Bzenec
69685 Moravskı Písek
69701 Kyjov
69701 Sobùlky
69701 Vìteøov
69801 Veselí nad Moravou
70030 Ostrava
70200 Ostrava
70300 Ostrava
70800 Ostrava
70900 Ostrava
71000 Ostrava
71100 Ostrava
71100 Šilheøovice
71200 Ostrava
71300 Ostrava
71500 Ostrava
71600 Ostrava
71700 Ostrava
71800 Ostrava
71900 Ostrava
72000 Ostrava
72100 Ostrava
72200 Ostrava
72300 Ostrava
72400 Ostrava
72525 Ostrava
72526 Ostrava
72527 Ostrava
72528 Ostrava
72529 Ostrava
73301 Karviná
73401 Karviná
73503 Karviná
73506 Karviná
73511 Orlová
73511 Petøvald
73514 Orlová
73514 Rychvald
73531 Bohumín
73531 Dolní Lutynì
73532 Rychvald
73533 Doubrava
73534 Stonava
73535 Horní Suchá
73541 Petøvald
73542 Tìrlicko
73543 Albrechtice
73551 Bohumín
73552 Bohumín
73553 Dolní Lutynì
73561 Chotìbuz
73562 Èeskı Tìšín
73564 Havíøov
73571 Dìtmarovice
73572 Petrovice u Karviné
73581 Bohumín
73601 Havíøov
73601 Kaòovice
73701 Èeskı Tìšín
73801 Frıdek-Místek
73801 Staré Mìsto
73901 Baška
73901 Staré Mìsto
73904 Krásná
73904 Morávka
73904 Pramo
73904 Raškovice
73911 Frıdlant nad Ostravicí
73911 Janovice
73911 Malenovice
73911 Prno
73911 Pstruí
73912 Èeladná
73913 Kunèice pod Ondøejníkem
73914 Ostravice
73915 Bílá
73915 Staré Hamry
73921 Paskov
73923 Stará Ves nad Ondøejnicí
73924 Krmelín
73924 Ostrava
73924 Stará Ves nad Ondøejnicí
73925 Sviadnov
73925 abeò
73932 Ostrava
73932 Vratimov
73932 Øepištì
73934 Ostrava
73934 Václavovice
73934 Šenov
73936 Bruzovice
73936 Kaòovice
73936 Sedlištì
73937 Horní Bludovice
73937 ermanice
73938 Dolní Domaslavice
73938 Sobìšovice
73939 Luèina
73941 Palkovice
73942 Frıdek-Místek
73943 Staøíè
73944 Brušperk
73945 Fryèovice
73946 Hukvaldy
73947 Kozlovice
73947 Lhotka
73947 Palkovice
73949 Metylovice
73951 Dobratice
73951 Dobrá
73951 Horní Domaslavice
73951 Niní Lhoty
73951 Nošovice
73951 Pazderna
73951 Vojkovice
73951 Vyšní Lhoty
73953 Dobratice
73953 Dolní Tošanovice
73953 Hnojník
73953 Horní Tošanovice
73953 Komorní Lhotka
73953 Tøanovice
73955 Smilovice
73955 Tøinec
73955 Øeka
73959 Støíte
73959 Vìlopolí
73961 Ropice
73961 Tøinec
73981 Košaøiska
73981 Milíkov
73984 Písek
73985 Bukovec
73991 Bocanovice
73991 Dolní Lomná
73991 Horní Lomná
73991 Jablunkov
73991 Píseèná
73992 Návsí
73994 Tøinec
73994 Vendrynì
73995 Bystøice
73995 Nıdek
73995 Vendrynì
73997 Hrádek
73998 Hrèava
73998 Mosty u Jablunkova
74101 Bernartice nad Odrou
74101 Hostašovice
74101 Jeseník nad Odrou
74101 Novı Jièín
74101 Starı Jièín
74201 Suchdol nad Odrou
74213 Bartošovice
74213 Studénka
74221 Kopøivnice
74221 Závišice
74231 Starı Jièín
74233 Jeseník nad Odrou
74235 Heømanice u Oder
74235 Heømánky
74235 Lubomìø
74235 Mankovice
74235 Odry
74235 Vrané
74236 Jakubèovice nad Odrou
74236 Odry
74237 Spálov
74242 Šenov u Nového Jièína
74243 Pustìjov
74245 Fulnek
74245 Kujavy
74245 Vrchy
74247 Hladké ivotice
74251 Mošnov
74253 Kunín
74254 Bartošovice
74255 Albrechtièky
74256 Sedlnice
74257 Libhoš
74258 Fryèovice
74258 Hukvaldy
74258 Kateøinice
74258 Pøíbor
74258 Skotnice
74258 Trnávka
74260 Petøvald
74265 Rybí
74266 Štramberk
74267 enklava
74271 Hodslavice
74272 Moøkov
74272 ivotice u Nového Jièína
74273 Veøovice
74274 Tichá
74275 Lichnov
74281 Bravantice
74282 Jistebník
74283 Klimkovice
74283 Olbramice
74283 Zbyslavice
74285 Klimkovice
74285 Vøesina
74291 Velké Albrechtice
74292 Bílovec
74293 Slatina
74301 Bílov
74301 Bílovec
74301 Bítov
74301 Olbramice
74301 Skøipov
74301 Slatina
74301 Tísek
74401 Bordovice
74401 Frenštát pod Radhoštìm
74401 Trojanovice
74601 Opava
74601 Stìboøice
74705 Opava
74706 Chvalíkovice
74706 Nové Sedlice
74706 Opava
74707 Opava
74711 Kozmice
74714 Ludgeøovice
74714 Markvartovice
74715 Šilheøovice
74716 Ha
74717 Darkovice
74718 Píš
74719 Bohuslavice
74719 Závada
74720 Vøesina
74721 Kravaøe
74722 Dolní Benešov
74723 Bolatice
74723 Bìlá
74724 Chuchelná
74724 Strahovice
74725 Rohov
74725 Sudice
74725 Tøebom
74727 Kobeøice
74728 Opava
74728 Sluovice
74728 Štìpánkovice
74731 Chlebièov
74731 Velké Hoštice
74733 Oldøišov
74735 Hnìvošice
74741 Branka u Opavy
74741 Hradec nad Moravicí
74741 Skøipov
74743 Vìtøkovice
74744 Bøezová
74745 Skøipov
74747 Vítkov
74751 Stìboøice
74752 Bratøíkovice
74752 Hlavnice
74753 Jakartovice
74754 Mladecko
74755 Dolní ivotice
74755 Jakartovice
74755 Jezdkovice
74755 Lhotka u Litultovic
74755 Litultovice
74756 Dolní ivotice
74757 Slavkov
74761 Raduò
74761 Vršovice
74762 Mokré Lazce
74763 Hrabynì
74764 Budišovice
74764 Horní Lhota
74764 Hrabynì
74764 Tìškovice
74764 Velká Polom
74764 Èavisov
74766 Dolní Lhota
74767 Hrabynì
74768 Kyjovice
74769 Hluboèec
74769 Pustá Polom
74770 Opava
74771 Brumovice
74773 Opava
74774 Holasovice
74774 Neplachovice
74775 Velké Heraltice
74781 Otice
74782 Štáblovice
74784 Hradec nad Moravicí
74784 Melè
74784 Mikolajice
74784 Moravice
74784 Radkov
74784 Uhlíøov
74784 Vítkov
74784 Štáblovice
74786 Kruberk
74787 Budišov nad Budišovkou
74787 Svatoòovice
74791 Štítina
74792 Háj ve Slezsku
74794 Dobroslavice
74794 Dìhylov
74795 Opava
74801 Hluèín
74901 Nové Lublice
74901 Staré Tìchanovice
74901 Vítkov
74901 Vìtøkovice
74901 Èermná ve Slezsku
75002 Beòov
75002 Bochoø
75002 Dobrèice
75002 Pøerov
75002 Pøestavlky
75002 Stará Ves
75101 Lobodice
75101 Oplocany
75101 Tovaèov
75102 Troubky
75103 Brodek u Pøerova
75103 Citov
75103 Císaøov
75103 Majetín
75103 Nelešovice
75103 Èelechovice
75104 Rokytnice
75105 Kokory
75111 Hradèany
75111 Oldøichov
75111 Pavlovice u Pøerova
75111 Radslavice
75111 Sušice
75111 Šišma
75114 Døevohostice
75114 Køtomil
75114 Lipová
75114 Nahošovice
75114 Radkova Lhota
75114 Radkovy
75114 Turovice
75115 Beòov
75115 Domaelice
75115 Líšná
75115 Èechy
75116 Podolí
75116 Tuèín
75116 elatovice
75117 Horní Moštìnice
75118 Øíkovice
75119 Vlkoš
75119 Vìky
75121 Buk
75121 Grymov
75121 Prosenice
75121 Radvanice
75121 Sobíšky
75122 Osek nad Beèvou
75123 Dolní Újezd
75124 Lhotka
75124 Pøerov
75125 Dolní Újezd
75125 Lazníky
75125 Lazníèky
75125 Veselíèko
75125 Vıkleky
75127 Pøerov
75127 Zábeštní Lhota
75131 Bohuslávky
75131 Hlinsko
75131 Jezernice
75131 Kladníky
75131 Kozlov
75131 Lhota
75131 Lipník nad Beèvou
75131 Tın nad Beèvou
75144 Polkovice
75201 Kojetín
75201 Køenovice
75201 Mìrovice nad Hanou
75201 Støíbrnice
75201 Uhøièice
75301 Hrabùvka
75301 Hranice
75301 Jindøichov
75301 Olšovec
75301 Partutovice
75301 Radíkov
75301 Teplice nad Beèvou
75301 Zámrsky
75301 Ústí
75352 Skalièka
75353 Bıškovice
75353 Dolní Tìšice
75353 Horní Tìšice
75353 Horní Újezd
75353 Malhotice
75353 Provodovice
75353 Rouské
75353 Všechovice
75354 Bezuchov
75354 Dolní Nìtèice
75354 Horní Nìtèice
75354 Hranice
75354 Oprostovice
75354 Radotín
75354 Rakov
75354 Sobìchleby
75354 ákovice
75355 Paršovice
75356 Opatovice
75361 Hranice
75361 Klokoèí
75361 Milenov
75362 Lubomìø pod Stránou
75362 Potštát
75363 Støíte nad Ludinou
75364 Bìlotín
75364 Polom
75366 Hustopeèe nad Beèvou
75366 Špièky
75367 Milotice nad Beèvou
75368 Èernotín
75501 Janová
75501 Lhota u Vsetína
75501 Vsetín
75501 Ústí
75601 Hovìzí
75602 Huslenky
75603 Halenkov
75604 Novı Hrozenkov
75605 Karolinka
75606 Velké Karlovice
75607 Zdìchov
75611 Leskovec
75611 Luná
75611 Pozdìchov
75611 Prlov
75611 Seninka
75611 Valašská Polanka
75612 Francova Lhota
75612 Horní Lideè
75612 Laènov
75612 Lideèko
75612 Støelná
75612 Valašské Pøíkazy
75612 Študlov
75614 Francova Lhota
75614 Valašská Senice
75621 Kateøinice
75621 Ratiboø
75622 Hošálková
75623 Jablùnka
75623 Prno
75624 Bystøièka
75624 Jarcová
75624 Mikulùvka
75624 Oznice
75625 Rùïka
75627 Malá Bystøice
75627 Valašská Bystøice
75627 Velká Lhota
75631 Liptál
75641 Lešná
75642 Chorynì
75642 Valašské Meziøíèí
75643 Kelè
75643 Kladeruby
75644 Kunovice
75644 Louèka
75644 Podolí
75644 Police
75645 Branky
75651 Zašová
75652 Støíte nad Beèvou
75653 Vidèe
75654 Zubøí
75655 Dolní Beèva
75656 Prostøední Beèva
75657 Horní Beèva
75661 Dolní Beèva
75661 Ronov pod Radhoštìm
75661 Vigantice
75662 Hutisko-Solanec
75663 Krhová
75701 Jarcová
75701 Lešná
75701 Polièná
75701 Valašské Meziøíèí
75701 Velká Lhota
76001 Bøeznice
76001 Racková
76001 Zlín
76005 Zlín
76301 Hostišová
76301 Machová
76301 Mysloèovice
76301 Sazovice
76302 Karlovice
76302 Lhota
76302 Teèovice
76302 Zlín
76307 Dobrkovice
76307 Høivínùv Újezd
76307 Kelníky
76307 Velkı Oøechov
76310 Hvozdná
76311 Lípa
76311 Ostrata
76311 Zlín
76311 elechovice nad Døevnicí
76312 Bratøejov
76312 Lhotsko
76312 Lutonina
76312 Ublo
76312 Vizovice
76312 Zádveøice-Raková
76313 Jasenná
76313 Lutonina
76314 Zlín
76315 Bøezová
76315 Dešná
76315 Hrobice
76315 Neubuz
76315 Slušovice
76315 Veselá
76315 Všemina
76316 Fryšták
76316 Lukoveèek
76317 Lukov
76318 Podkopná Lhota
76318 Trnava
76319 Drková
76319 Kašava
76319 Vlèková
76321 Bohuslavice nad Vláøí
76321 Lipová
76321 Petrùvka
76321 Rokytnice
76321 Rudimov
76321 Slavièín
76321 Šanov
76323 Dolní Lhota
76323 Horní Lhota
76323 Sehradice
76323 Slopné
76324 Haluzice
76324 Vlachovice
76325 Drnovice
76325 Louèka
76325 Vysoké Pole
76325 Újezd
76326 Dolní Lhota
76326 Luhaèovice
76326 Podhradí
76326 Pozlovice
76331 Brumov-Bylnice
76332 Nedašov
76332 Nedašova Lhota
76332 Návojná
76333 Jestøabí
76333 Štítná nad Vláøí-Popov
76334 Brumov-Bylnice
76341 Biskupice
76341 Kaòovice
76341 Ludkovice
76341 Luhaèovice
76345 Bøezùvky
76345 Doubravy
76345 Provodov
76351 Bohuslavice u Zlína
76351 Zlín
76351 Šarovy
76361 Komárov
76361 Napajedla
76361 Oldøichovice
76361 Pohoøelice
76361 lutava
76362 Tlumaèov
76363 Halenkovice
76364 Spytihnìv
76502 Otrokovice
76601 Køekov
76601 Poteè
76601 Tichov
76601 Valašské Klobouky
76601 Vlachova Lhota
76701 Baøice-Velké Tìšany
76701 Bezmìrov
76701 Kostelany
76701 Kromìøí
76701 Lubná
76701 Lutopecny
76701 Skaštice
76701 Šelešovice
76801 Jarohnìvice
76802 Cetechovice
76802 Sobìsuky
76802 Troubky-Zdislavice
76802 Zborovice
76802 Zdounky
76803 Roštín
76804 Støílky
76805 Chvalnov-Lísky
76805 Koryèany
76805 Zástøizly
76811 Chropynì
76811 Kyselovice
76811 Záøíèí
76812 Rataje
76813 Honìtice
76813 Hoštice
76813 Kunkovice
76813 Litenèice
76813 Nítkovice
76821 Bìlov
76821 Karolín
76821 Kvasice
76821 Nová Dìdina
76821 Støíovice
76821 Sulimov
76821 Vrbka
76823 Bøest
76823 alkovice
76824 Hulín
76824 Pravèice
76831 Zlobice
76832 Zborovice
76833 Døínov
76833 Morkovice-Slíany
76833 Paèlavice
76833 Poèenice-Tetìtice
76833 Prasklice
76833 Uhøice
76833 Vìky
76834 Paèlavice
76841 Bystøice pod Hostınem
76841 Lukoveèek
76841 Rusava
76842 Prusinovice
76843 Kostelec u Holešova
76843 Nìmèice
76843 Pacetluky
76843 Roštìní
76852 Kurovice
76852 Lechotice
76852 Ludslavice
76852 Míškovice
76861 Blazice
76861 Brusné
76861 Bystøice pod Hostınem
76861 Chomı
76861 Loukov
76861 Mrlínek
76861 Osíèko
76861 Slavkov pod Hostınem
76861 Vítonice
76871 Komárno
76871 Podhradní Lhota
76871 Rajnochovice
76872 Chvalèov
76875 Loukov
76901 Boøenovice
76901 Holešov
76901 Horní Lapaè
76901 Jankovice
76901 Martinice
76901 Pøílepy
76901 Rymice
76901 Tøebìtice
76901 Zahnašovice
76901 eranovice
77900 Bukovany
77900 Bystrovany
77900 Bystroèice
77900 Daskabát
77900 Krèmaò
77900 Olomouc
77900 Samotišky
78301 Olomouc
78305 Horní Lodìnice
78306 Domašov nad Bystøicí
78306 Hranièné Petrovice
78307 Libavá
78307 Mìsto Libavá
78313 Liboš
78313 Štìpánov
78314 Bohuòovice
78314 Hlušovice
78314 Štarnov
78316 Bìlkovice-Lašany
78316 Dolany
78316 Jívová
78316 Tovéø
78321 Bílá Lhota
78321 Haòovice
78321 Litovel
78321 Mladeè
78322 Bílsko
78322 Cholina
78322 Dubèany
78322 Louèka
78322 Olbramice
78322 Senice na Hané
78322 Vilémov
78324 Bílá Lhota
78324 Litovel
78324 Luká
78324 Mìrotín
78324 Slavìtín
78325 Bouzov
78332 Náklo
78332 Støeò
78333 Pøíkazy
78335 Horka nad Moravou
78335 Olomouc
78335 Skrbeò
78336 Køelov-Bøuchotín
78342 Lutín
78342 Slatinice
78342 Slatinky
78344 Drahanovice
78344 Louèany
78344 Námìš na Hané
78345 Senice na Hané
78345 Senièka
78346 Lubìnice
78346 Tìšetice
78346 Ústín
78347 Hnìvotín
78349 Lutín
78353 Velká Bystøice
78354 Pøáslavice
78354 Svésedlice
78355 Velkı Újezd
78356 Doloplazy
78356 Pøáslavice
78357 Kozlov
78357 Suchonice
78357 Tršice
78361 Hluboèky
78365 Hluboèky
78365 Mrsklesy
78372 Velkı Tınec
78373 Grygov
78375 Blatec
78375 Charváty
78375 Dub nad Moravou
78375 Koušany-Táaly
78375 Vìrovany
78383 Lipinka
78383 Nová Hradeèná
78383 Troubelice
78385 Šumvald
78386 Dlouhá Louèka
78386 Jiøíkov
78386 Paseka
78391 Medlov
78391 Unièov
78391 elechovice
78396 Újezd
78397 Paseka
78401 Litovel
78401 Mladeè
78401 Pòovice
78401 Strukov
78401 Èervenka
78401 erotín
78501 Babice
78501 Domašov u Šternberka
78501 Hlásnice
78501 Hnojice
78501 Komárov
78501 Lipina
78501 Luice
78501 Mladìjovice
78501 Mutkov
78501 Øídeè
78501 Šternberk
78501 Štìpánov
78701 Bratrušov
78701 Rapotín
78701 Rejchartice
78701 Šumperk
78801 Oskava
78803 Novı Malín
78804 Hrabišín
78805 Libina
78811 Louèná nad Desnou
78813 Rapotín
78813 Vikıøovice
78814 Petrov nad Desnou
78814 Rapotín
78815 Hrabìšice
78815 Velké Losiny
78815 Verníøovice
78816 Petrov nad Desnou
78816 Sobotín
78820 Dolní Studénky
78821 Kolšov
78821 Sudkov
78823 Jindøichov
78825 Branná
78825 Ostruná
78825 Vikantice
78825 Šléglov
78832 Hanušovice
78832 Staré Mìsto
78833 Hanušovice
78833 Kopøivná
78833 Králíky
78833 Malá Morava
78901 Chromeè
78901 Dlouhomilov
78901 Drozdov
78901 Horní Studénky
78901 Hoštejn
78901 Hrabová
78901 Hynèina
78901 Jedlí
78901 Jestøebí
78901 Kosov
78901 Krchleby
78901 Lesnice
78901 Lukavice
78901 Maletín
78901 Mírov
78901 Nemile
78901 Postøelmùvek
78901 Rovensko
78901 Rájec
78901 Svébohov
78901 Vyšehoøí
78901 Zborov
78901 Zvole
78901 Zábøeh
78901 Štíty
78961 Bludov
78962 Bohutín
78962 Bušín
78962 Olšany
78963 Ruda nad Moravou
78964 Bohdíkov
78969 Postøelmov
78971 Leština
78972 Bohuslavice
78972 Dubicko
78973 Klopina
78973 Police
78973 Stavenice
78973 Tøeština
78973 Úsov
78974 Kamenná
78974 Libina
78974 Rohle
78975 Brníèko
78982 Moravièany
78983 Loštice
78983 Palonín
78985 Líšnice
78985 Mohelnice
78985 Pavlov
78991 Jakubovice
78991 Janoušov
78991 Písaøov
78991 Štíty
79001 Bìlá pod Pradìdem
79001 Jeseník
79051 Supíkovice
79052 Velké Kunìtice
79053 Stará Èervená Voda
79054 Èerná Voda
79055 Vidnava
79057 Bernartice
79058 Velká Kraš
79061 Lipová-láznì
79063 Lipová-láznì
79064 Vápenná
79065 Kobylá nad Vidnavkou
79065 Skorošice
79065 Uhelná
79065 Vlèice
79065 ulová
79069 Bílá Voda
79070 Javorník
79070 Uhelná
79081 Èeská Ves
79082 Píseèná
79084 Hradec-Nová Ves
79084 Mikulovice
79201 Bruntál
79201 Dlouhá Stráò
79201 Lomnice
79201 Mezina
79201 Milotice nad Opavou
79201 Moravskoslezskı Koèov
79201 Nová Pláò
79201 Nové Heøminovy
79201 Oborná
79201 Razová
79201 Roudno
79201 Staré Mìsto
79201 Valšov
79201 Václavov u Bruntálu
79201 Široká Niva
79302 Lomnice
79303 Dìtøichov nad Bystøicí
79305 Dìtøichov nad Bystøicí
79305 Moravskı Beroun
79305 Norberèany
79312 Horní Benešov
79312 Horní ivotice
79312 Sosnová
79312 Staré Heøminovy
79312 Svobodné Heømanice
79315 Lichnov
79316 Zátor
79316 Èaková
79323 Karlovice
79324 Karlova Studánka
79326 Karlovice
79326 Krasov
79326 Ludvíkov
79326 Vrbno pod Pradìdem
79331 Andìlská Hora
79331 Rudná pod Pradìdem
79331 Svìtlá Hora
79336 Malá Morávka
79342 Rımaøov
79344 Horní Mìsto
79344 Tvrdkov
79351 Bøidlièná
79351 Huzová
79351 Jiøíkov
79351 Rımaøov
79351 Velká Štáhle
79356 Ryovištì
79368 Bílèice
79368 Dvorce
79368 Køišanovice
79368 Leskovec nad Moravicí
79371 Holèovice
79374 Heømanovice
79376 Zlaté Hory
79382 Tøemešná
79383 Jindøichov
79384 Janov
79384 Petrovice
79391 Úvalno
79393 Brantice
79395 Mìsto Albrechtice
79397 Bohušov
79397 Rusín
79397 Slezské Rudoltice
79399 Bohušov
79399 Dívèí Hrad
79399 Hlinka
79399 Liptaò
79399 Osoblaha
79399 Slezské Pavlovice
79399 Vysoká
79401 Brantice
79401 Bıkov-Láryšov
79401 Hošálkovy
79401 Krasov
79401 Krnov
79401 Lichnov
79501 Dolní Moravice
79501 Malá Štáhle
79501 Rımaøov
79501 Stará Ves
79601 Prostìjov
79603 Prostìjov
79604 Prostìjov
79607 Drovice
79802 Mostkovice
79803 Krumsín
79803 Malé Hradisko
79803 Ohrozim
79803 Plumlov
79803 Prostìjovièky
79803 Ptení
79803 Stínava
79803 Vícov
79804 Alojzov
79804 Dìtkovice
79804 Seloutky
79804 Urèice
79804 Vincencov
79805 Myslejovice
79806 Otaslavice
79807 Brodek u Prostìjova
79807 Dobrochov
79807 Hradèany-Kobeøice
79807 Ondratice
79807 eleè
79808 Vranovice-Kelèice
79809 Vıšovice
79809 Vøesovice
79811 Prostìjov
79812 Biskupice
79812 Hrdiboøice
79812 Kralice na Hané
79812 Vrbátky
79813 Vrbátky
79814 Olšany u Prostìjova
79816 Èelechovice na Hané
79817 Smrice
79821 Bedihoš
79821 Hrubèice
79821 Klopotovice
79821 Èehovice
79823 Ivaò
79823 Klenovice na Hané
79823 Obìdkovice
79823 Tvorovice
79823 Èelèice
79824 Pivín
79824 Skalka
79825 Dobromilice
79826 Doloplazy
79826 Døevnovice
79826 Nezamyslice
79826 Vícemìøice
79827 Hruška
79827 Nìmèice nad Hanou
79827 Pavlovice u Kojetína
79827 Srbce
79827 Vitèice
79827 Vrchoslavice
79828 Moøice
79829 Koválovice-Osíèany
79829 Tištín
79830 Pavlovice u Kojetína
79841 Bílovice-Lutotín
79841 Hluchov
79841 Kostelec na Hané
79841 Staøechovice
79841 Èelechovice na Hané
79842 Lešany
79843 Ptení
79843 Straisko
79843 Zdìtín
79844 Straisko
79845 Brodek u Konice
79845 Lipová
79845 Suchdol
79846 Brodek u Konice
79847 Horní Štìpánov
79848 Buková
79848 Protivanov
79849 Malé Hradisko
79851 Pøemyslovice
79852 Budìtsko
79852 Bøezsko
79852 Hvozd
79852 Kladky
79852 Konice
79852 Ludmírov
79852 Ochoz
79852 Pøemyslovice
79852 Skøípov
79852 Šubíøov
79853 Dzbel
79853 Jesenec
79854 Kladky
79855 Haèky
79855 Hvozd
79855 Ludmírov
79855 Polomí
79856 Bohuslavice
79857 Laškov
79857 Pìnèín
79857 Raková u Konice
79857 Rakùvka
79858 Èechy pod Kosíøem
79861 Bousín
79861 Drahany
79861 Niva
79861 Otinoves
79861 Rozstání
79862 Rozstání
