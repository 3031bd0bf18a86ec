#include "card/cardrecord.h"

#include "app/form1.h"

CardRecord ReadCardRecord(TForm1& form)
{
    CardRecord r;
    r.Nazev = form.CSV_Pole("Nazev");
    r.Rok = form.CSV_Pole("Rok");
    r.Zakladatel = form.CSV_Pole("Zakladatel");
    r.Separ = form.CSV_Pole("Separ");
    r.Kraj = form.CSV_Pole("Kraj");
    r.Okres = form.CSV_Pole("Okres");
    r.Obvod = form.CSV_Pole("Obvod");
    r.Sidlo = form.CSV_Pole("Sidlo");
    r.Mistne = form.CSV_Pole("Mistne");
    r.Anglicky = form.CSV_Pole("Anglicky");
    r.MPZ = form.CSV_Pole("MPZ");
    r.SPZ = form.CSV_Pole("SPZ");
    r.SPZ1 = form.CSV_Pole("SPZ1");
    r.SPZ2 = form.CSV_Pole("SPZ2");
    r.RZ = form.CSV_Pole("RZ");
    r.Jazyk = form.CSV_Pole("Jazyk");
    r.Telefon = form.CSV_Pole("Telefon");
    r.Verici = form.CSV_Pole("Verici");
    r.Mena = form.CSV_Pole("Mena");
    r.Net = form.CSV_Pole("Net");
    r.PSC = form.CSV_Pole("PSC");
    r.Rozloha = form.CSV_Float("Rozloha");
    r.Obyvatel = form.CSV_Float("Obyvatel");
    r.HDP = form.CSV_Float("HDP");
    r.Pripojeni = form.CSV_Float("Pripojeni");
    r.X = form.CSV_Int("X");
    r.Y = form.CSV_Int("Y");
    return r;
}
