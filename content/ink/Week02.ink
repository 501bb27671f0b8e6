# WeekStart wemble_w02
# WeekStart mib_w02
# WeekStart council_w02
# WeekStart family_w02
# WeekStart tavo_w02
# Like3020400 zorbo_w02_like

// Week 2, 15-21 August 2021: Sugar Level. Dask's thank-you coffee, thirty shrimp at 3 a.m.,
// a new belt, and Rell asks the question nobody else does.
INCLUDE globals.ink

VAR Week = 2
VAR Threads = 0
VAR TodoWeek02_F1 = false
VAR TodoWeek02_F2 = false
VAR TodoWeek02_F3 = false
VAR TodoWeek02_Tavo = false
VAR TodoWeek02_Wemble = false
VAR TodoWeek02_Rell = false
VAR TodoWeek02_Dask = false
VAR TodoWeek02_Mib = false
VAR TodoWeek02_Zorbo = false

-> dask_w02

// Each friend the player made time for last week is a little closer.
=== function apply_week_start()
{ TodoWeek02_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek02_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek02_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek02_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek02_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek02_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- Dask's thank-you coffee (the default flow)
=== dask_w02 ===
~ apply_week_start()
{ TodoWeek02_Dask:
    Thank you for Tuesday's walk. 3.2 km in 41 minutes. A good pace. #Text #40201001 #50201001 #2001005 #None #None #None #2001005
}
Dear Pim, I owe you a thank-you coffee. Two options: #Text #40201002 #50201002 #2001005 #None #None #None #2001005
1. Tidecup Coffee, Saturday 15:00. 2. Big Claw Shrimp Hall, Saturday 15:00 (I am told it serves coffee). #Text #40201003 #50201003 #2001005 #None #None #None #2001005
* Cafe #Image #40201101 #0 #2001001 #Cafe #None #None #2001005
    ~ Aff_Mib += 1
    ~ Aff_Dask += 1
    Noted. Tidecup, 15:00. #Text #40201004 #50201004 #2001005 #None #None #None #2001005
* Food #Image #40201102 #0 #2001001 #Food #None #None #2001005
    ~ Aff_Wemble += 1
    ~ Aff_Dask += 1
    Noted. I will bring wet wipes. #Text #40201005 #50201005 #2001005 #None #None #None #2001005
- Observation from Saturday: you drank two iced teas before I sat down. #Text #40201006 #50201006 #2001005 #None #None #None #2001005
* it's August. everyone's a camel #Text #40201103 #50201103 #2001001 #None #None #None #2001005
    Noted. #Text #40201007 #50201007 #2001005 #None #None #None #2001005
* i'm just always thirsty lately #Text #40201104 #50201104 #2001001 #None #None #None #2001005
    Noted. Next time I will order a larger jug. #Text #40201008 #50201008 #2001005 #None #None #None #2001005
- ~ thread_done(6)
-> END

// ---- Wemble's 3 a.m. shrimp
=== wemble_w02 ===
{ TodoWeek02_Wemble:
    3 AM SHRIMP WAS HISTORIC. WE DO IT AGAIN #Text #40202001 #50202001 #2001003 #None #None #None #2001003
}
OK LISTEN #Text #40202002 #50202002 #2001003 #None #None #None #2001003
THIS ONE ATE 30 SHRIMP LAST NIGHT #Text #40202003 #50202003 #2001003 #None #None #None #2001003
thirty shrimp #Image #40202004 #0 #2001003 #Food #None #None #2001003
AND SAID THEY WERE STILL HUNGRY??? 🔥 #Text #40202005 #50202005 #2001003 #None #None #None #2001003
* shrimp are mostly shell. legal loophole #Text #40202101 #50202101 #2001001 #None #None #None #2001003
    A LEGEND. A GROWING LEGEND #Text #40202006 #50202006 #2001003 #None #None #None #2001003
* honestly i'm hungry all the time lately #Text #40202102 #50202102 #2001001 #None #None #None #2001003
    GOOD. MORE SHRIMP. I LOVE A CUSTOMER #Text #40202007 #50202007 #2001003 #None #None #None #2001003
- 🦐 #Text #40202008 #50202008 #2001003 #None #None #None #2001003
~ thread_done(6)
-> END

// ---- Mib and the menu draft
=== mib_w02 ===
{ TodoWeek02_Mib:
    laptop day was sooo nice, come back anytime~ #Text #40203001 #50203001 #2001006 #None #None #None #2001006
}
Pim!! the menu draft!! i cried a little 🥺 #Text #40203002 #50203002 #2001006 #None #None #None #2001006
one thing... can the prices be bigger? my regulars can't read small print #Text #40203003 #50203003 #2001006 #None #None #None #2001006
* bigger prices, smaller regrets #Text #40203101 #50203101 #2001001 #None #None #None #2001006
    hahaha putting that on a mug #Text #40203004 #50203004 #2001006 #None #None #None #2001006
* funny, i can't read small things lately either #Text #40203102 #50203102 #2001001 #None #None #None #2001006
    join the club!! reading glasses by the register~ #Text #40203005 #50203005 #2001006 #None #None #None #2001006
- also you're sooo thin now, take a cookie next time!! #Text #40203006 #50203006 #2001006 #None #None #None #2001006
☕ #Text #40203007 #50203007 #2001006 #None #None #None #2001006
~ thread_done(6)
-> END

// ---- Snack Council: the new belt, and Rell's question
=== council_w02 ===
{ TodoWeek02_Rell:
    Thanks for keeping me company at the counter. The snack was on me. #Text #40204001 #50204001 #2001004 #None #None #None #2002002
}
{ TodoWeek02_Zorbo:
    claw patrol recap: 12 tries, 0 capybaras. the capybaras thank you for your donation #Text #40204012 #50204012 #2001007 #None #None #None #2002002
}
pim bought a NEW BELT #Text #40204002 #50204002 #2001007 #None #None #None #2002002
one whole hole smaller. glow-up confirmed #Text #40204003 #50204003 #2001007 #None #None #None #2002002
capybara with an orange #Sticker #40204004 #0 #2001007 #Sticker_CapybaraOrange #None #None #2002002
SHRIMP DIET. I TAKE FULL CREDIT #Text #40204005 #50204005 #2001003 #None #None #None #2002002
Have you been ill? #Text #40204006 #50204006 #2001004 #None #None #None #2002002
* only ill-ustrating. heh #Text #40204101 #50204101 #2001001 #None #None #None #2002002
    booo #Text #40204007 #50204007 #2001007 #None #None #None #2002002
    That was terrible. I'm still asking. #Text #40204008 #50204008 #2001004 #None #None #None #2002002
* i'm tired a lot, actually #Text #40204102 #50204102 #2001001 #None #None #None #2002002
    ~ Aff_Rell += 1
    Thank you for telling me. Come by the pharmacy this week. #Text #40204009 #50204009 #2001004 #None #None #None #2002002
* Leave it on read #OptionHidden #40204103 #50204103 #2001001 #None #None #None #2002002
    You read that. I saw. #Text #40204010 #50204010 #2001004 #None #None #None #2002002
- ok snack council adjourned #Text #40204011 #50204011 #2001007 #None #None #None #2002002
~ thread_done(6)
-> END

// ---- Family: the stall, the rain, and shopping for next Sunday's Pudu table
=== family_w02 ===
{ TodoWeek02_F1:
    Thank you for the stall on Tuesday!! 40 bowls, and you drew the new price sign, the customers take photos of it 🙏🌹 #Text #40205001 #50205001 #2001008 #None #None #None #2002001
}
{ TodoWeek02_F2:
    Laundry came in before the rain. Dry. Received. #Text #40205002 #50205002 #2001009 #None #None #None #2002001
}
Next Sunday is Pudu. This week we buy the offerings. #Text #40205003 #50205003 #2001010 #None #None #None #2002001
Ama's list: 3 packs crackers, 2 pineapple, 1 big bag shrimp chips, 6 drinks, and no buddy eats them before, period 🙏 #Text #40205004 #50205004 #2001008 #None #None #None #2002001
* i'll get them. i'll make the list look nice too #Text #40205101 #50205101 #2001001 #None #None #None #2002001
    A list with fonts. The good brothers will be impressed. #Text #40205005 #50205005 #2001010 #None #None #None #2002001
* can the 6 drinks be the blue ones #Text #40205102 #50205102 #2001001 #None #None #None #2002001
    The good brothers drink tea. Buy tea. #Text #40205006 #50205006 #2001010 #None #None #None #2002001
- mock exam monday. nobody talk to me. also what's for dinner #Text #40205007 #50205007 #2001011 #None #None #None #2002001
* dinner is douhua. dinner is always douhua #Text #40205103 #50205103 #2001001 #None #None #None #2002001
    we live above a douhua stall. i know. i was asking emotionally #Text #40205008 #50205008 #2001011 #None #None #None #2002001
* good luck beno. you've got this #Text #40205104 #50205104 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    bruh don't be nice. it's weird. thanks #Text #40205009 #50205009 #2001011 #None #None #None #2002001
- Dinner is douhua. Received. #Text #40205010 #50205010 #2001009 #None #None #None #2002001
~ thread_done(6)
-> END

// ---- Tavo: the sketch, and the date on the poster
=== tavo_w02 ===
{ TodoWeek02_Tavo:
    band practice recap: you fell asleep on the amp during the loud song #Text #40206001 #50206001 #2001002 #None #None #None #2001002
    that's a review~ #Text #40206002 #50206002 #2001002 #None #None #None #2001002
}
{ TodoWeek02_F3:
    got the sketch on friday~ #Text #40206003 #50206003 #2001002 #None #None #None #2001002
    on time. you were on time. i'm inspired #Text #40206004 #50206004 #2001002 #None #None #None #2001002
- else:
    sketch by friday?~ #Text #40206005 #50206005 #2001002 #None #None #None #2001002
    (it's saturday) #Text #40206006 #50206006 #2001002 #None #None #None #2001002
    (no rush) #Text #40206007 #50206007 #2001002 #None #None #None #2001002
}
the drummer wants the date huge. like HUGE #Text #40206008 #50206008 #2001002 #None #None #None #2001002
* huge date, tiny band name. like an electricity bill #Text #40206101 #50206101 #2001001 #None #None #None #2001002
    nobody forgets an electricity bill #Text #40206009 #50206009 #2001002 #None #None #None #2001002
    ok you win #Text #40206010 #50206010 #2001002 #None #None #None #2001002
* the date's big. the band's bigger #Text #40206102 #50206102 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    the band's bigger. i'm telling the drummer you said that #Text #40206011 #50206011 #2001002 #None #None #None #2001002
- ok back to the copy shop. the big machine jammed again #Text #40206012 #50206012 #2001002 #None #None #None #2001002
it only jams when i'm late. it knows #Text #40206013 #50206013 #2001002 #None #None #None #2001002
~ thread_done(6)
-> END

// ---- Side flow of the newsfeed: liking Wemble's shrimp post (Zorbo has no thread this week)
=== zorbo_w02_like ===
wemble is screaming in the group because you liked it. thanks #Text #40291001 #50291001 #2001007 #None #None #None #2001007
-> END
