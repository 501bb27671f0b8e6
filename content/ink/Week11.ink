# WeekStart zorbo_w11
# WeekStart tavo_w11
# WeekStart mib_w11
# WeekStart friends_w11
# Like3110200 fong_w11_like
# Vote3110152 beno_w11_vote

// Week 11, 17-23 October 2021: Sugar Crew. Pim turns outward again: Dad finds Uncle Fong, a taxi
// driver with 31 years of type 1, who adds Pim to the Sugar Crew with Ting; noodles at the corner
// shop where nobody says anything about the meters on the table, and the scooter comes out from
// under its cover. Zorbo and Pim make up or stay apart (ZorboFight: 1 made up, 2 apart, 0 a
// progress that never had the fight, played as apart), Tavo asks for a line, and Tidecup's rent
// is due. The family's thread hands over to the Crew's in the default flow; Wemble, Rell and
// Dask have a short word in one thread; the side flows go to rooms no thread visits (Fong's own
// chat and Beno's).
INCLUDE globals.ink

VAR Week = 11
VAR Threads = 0
VAR TodoWeek11_F1 = false
VAR TodoWeek11_F2 = false
VAR TodoWeek11_F3 = false
VAR TodoWeek11_Tavo = false
VAR TodoWeek11_Wemble = false
VAR TodoWeek11_Rell = false
VAR TodoWeek11_Dask = false
VAR TodoWeek11_Mib = false
VAR TodoWeek11_Zorbo = false

-> family_w11

// Going to the Crew's meetup on purpose is saying it out loud; labelling the fridge is looking
// after yourself; each friend the player made time for is a little closer.
=== function apply_week_start()
{ TodoWeek11_F1:
    ~ Openness += 1
}
{ TodoWeek11_F2:
    ~ SelfCare += 1
}
{ TodoWeek11_Tavo:
    ~ Aff_Tavo += 1
}
{ TodoWeek11_Wemble:
    ~ Aff_Wemble += 1
}
{ TodoWeek11_Rell:
    ~ Aff_Rell += 1
}
{ TodoWeek11_Dask:
    ~ Aff_Dask += 1
}
{ TodoWeek11_Mib:
    ~ Aff_Mib += 1
}
{ TodoWeek11_Zorbo:
    ~ Aff_Zorbo += 1
}

// ---- Family: the cold front, Dad's passenger, Ama's ginger soup (the default flow)
=== family_w11 ===
~ apply_week_start()
{ TodoWeek11_F2:
    The fridge lay bulls are so beautiful, Ama thought it was a menu and ordered the juice period 🙏🌹 #Text #41101001 #51101001 #2001008 #None #None #None #2002001
    "PIM'S JUICE. NOT A SNACK. THIS MEANS YOU." ok. i know who "you" is. bruh #Text #41101002 #51101002 #2001011 #None #None #None #2002001
}
{ TodoWeek11_F3:
    Scooter checked. Tyres, brakes, mirror. Juice box under the seat, still there. OK. #Text #41101003 #51101003 #2001009 #None #None #None #2002001
}
24 degrees tomorrow!! The wind will be cold like shaved ice, every buddy wear a jacket period 🙏🌹 #Text #41101004 #51101004 #2001008 #None #None #None #2002001
Also forwarding from the diet Titian: cars are not the enemy, counting is the friend 🙏 #Text #41101005 #51101005 #2001008 #None #None #None #2002001
mom. dietitian. and carbs. the cars are fine #Text #41101006 #51101006 #2001011 #None #None #None #2002001
but good forward. first one this year that's true #Text #41101007 #51101007 #2001011 #None #None #None #2002001
Had a passenger today. Mr Fong. Type one. 31 years. #Text #41101008 #51101008 #2001009 #None #None #None #2002001
He runs. You can too. Or not. Received. #Text #41101009 #51101009 #2001009 #None #None #None #2002001
* dad did you recruit a diabetic from your back seat #Text #41101101 #51101101 #2001001 #None #None #None #2002001
    He recruited me. He saw the juice in the door pocket and asked who it was for. #Text #41101010 #51101010 #2001009 #None #None #None #2002001
    He didn't pay the fare. He gave me a banana. OK. #Text #41101011 #51101011 #2001009 #None #None #None #2002001
* ok. give him my number #Text #41101102 #51101102 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Already did. #Text #41101012 #51101012 #2001009 #None #None #None #2002001
    thumbs up #Sticker #41101024 #0 #2001009 #Sticker_ThumbsUp #None #None #2002001
    Dad is so proud he parked on the red line to type that, the pole ice is coming 🙏 #Text #41101013 #51101013 #2001008 #None #None #None #2002001
* i don't need a support group, dad #Text #41101103 #51101103 #2001001 #None #None #None #2002001
    Not a group. Noodles. Nobody says no to noodles. #Text #41101014 #51101014 #2001010 #None #None #None #2002001
    also he's 58 and runs 10k. he's not a support group, he's a boss level #Text #41101015 #51101015 #2001011 #None #None #None #2002001
- page 14 of your leaflet says "peer support". i circled it in september. nobody reads my circles #Text #41101016 #51101016 #2001011 #None #None #None #2002001
It's cold. I make ginger soup with brown sugar, like always. Can the grandchild eat it? #Text #41101017 #51101017 #2001010 #None #None #None #2002001
* make it like always, ama. i'll count it #Text #41101104 #51101104 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Good grandchild. Like always. I write the grams on the lid, Beno shows me how. #Text #41101018 #51101018 #2001010 #None #None #None #2002001
    she wrote "a little" on the lid. we're working on it #Text #41101019 #51101019 #2001011 #None #None #None #2002001
* half sugar, ama #Text #41101105 #51101105 #2001001 #None #None #None #2002001
    Half sugar. Not half the soup. Full bowl, half sugar. #Text #41101020 #51101020 #2001010 #None #None #None #2002001
    Ama has never made anything half in her life. This is history 🙏🌹 #Text #41101021 #51101021 #2001008 #None #None #None #2002001
* you don't have to make me anything #Text #41101106 #51101106 #2001001 #None #None #None #2002001
    I don't have to. I want to. That is different. #Text #41101022 #51101022 #2001010 #None #None #None #2002001
- Mr Fong is adding you to a group. Answer him. #Text #41101023 #51101023 #2001009 #None #None #None #2002001
-> crew_w11

// ---- Sugar Crew Tainan: Fong and Ting, the noodle shop, the scooter
=== crew_w11 ===
Welcome, Pim. 👍 #Text #41102001 #51102001 #2001012 #None #None #None #2002003
I'm Fong. Taxi 22 years, type 1 for 31, 10 km on Sundays. 👍 #Text #41102002 #51102002 #2001012 #None #None #None #2002003
Your dad says you're tough. He says "received" to everything, so I'm checking. 👍 #Text #41102003 #51102003 #2001012 #None #None #None #2002003
hi. ting. type 1 since i was nine #Text #41102004 #51102004 #2004007 #None #None #None #2002003
{ Achievement_MirrorPost:
    wait. you're the sensor-selfie post. i was the comment #Text #41102005 #51102005 #2004007 #None #None #None #2002003
    told you. the snacks are mandatory #Text #41102006 #51102006 #2004007 #None #None #None #2002003
- else:
    welcome, the snacks are mandatory #Text #41102007 #51102007 #2004007 #None #None #None #2002003
}
* what are the snacks. i need to know the snacks #Text #41102101 #51102101 #2001001 #None #None #None #2002003
    jelly beans. 4 g each. i'm not counting them for you, i'm showing off #Text #41102008 #51102008 #2004007 #None #None #None #2002003
    Bananas. A banana is a juice box with a handle. 👍 #Text #41102009 #51102009 #2001012 #None #None #None #2002003
* i don't know anyone else who has it #Text #41102102 #51102102 #2001001 #None #None #None #2002003
    now you know two. that's infinity percent more #Text #41102010 #51102010 #2004007 #None #None #None #2002003
    In 1990 I knew nobody. The doctor gave me a leaflet and a glass syringe. 👍 #Text #41102011 #51102011 #2001012 #None #None #None #2002003
    Now there's a group chat. Progress. 💪 #Text #41102012 #51102012 #2001012 #None #None #None #2002003
* hi. i'm mostly here because of my dad #Text #41102103 #51102103 #2001001 #None #None #None #2002003
    Most of us came because of somebody's dad. 👍 #Text #41102013 #51102013 #2001012 #None #None #None #2002003
    mine was my mom. she made me a laminated card when i was nine. i still carry it. it's very ugly #Text #41102014 #51102014 #2004007 #None #None #None #2002003
- { TodoWeek11_F1:
    -> crew_w11_tuesday
}
-> crew_w11_thursday

// The meetup the player put on the planner: it happened on Tuesday, and the chat remembers it.
= crew_w11_tuesday
so you actually came tuesday #Text #41102015 #51102015 #2004007 #None #None #None #2002003
you put a noodle meetup on your planner. that's the most type 1 thing i've ever heard #Text #41102016 #51102016 #2004007 #None #None #None #2002003
Three meters on the table. The auntie didn't even look. 👍 #Text #41102017 #51102017 #2001012 #None #None #None #2002003
-> crew_w11_noodles

// Not on the planner: Fong sets it up anyway, the way a taxi driver sets up anything.
= crew_w11_thursday
Noodles. Thursday, 19:00. The beef noodle shop on Minzu Road. 👍 #Text #41102018 #51102018 #2001012 #None #None #None #2002003
i'll be there at 19:00. fong will be there at 18:40. he is a taxi driver, he can't help it #Text #41102019 #51102019 #2004007 #None #None #None #2002003
* i'll come. save me the seat facing the door #Text #41102104 #51102104 #2001001 #None #None #None #2002003
    Done. Seat facing the door. I'll park on the red line. 👍 #Text #41102020 #51102020 #2001012 #None #None #None #2002003
* is it weird if i just watch you two eat first #Text #41102105 #51102105 #2001001 #None #None #None #2002003
    not weird. that's how i did my first one. i watched a lady dose with a pen under the table like a spy #Text #41102021 #51102021 #2004007 #None #None #None #2002003
    it was my aunt. she was a spy #Text #41102022 #51102022 #2004007 #None #None #None #2002003
- Thursday #Empty #41102023 #0 #2001012 #None #None #None #2002003
Scan the code at the door first. Then your sugar. House rules. 👍 #Text #41102024 #51102024 #2001012 #None #None #None #2002003
-> crew_w11_noodles

= crew_w11_noodles
three bowls, three meters, one table #Image #41102025 #0 #2004007 #CrewNoodles #None #None #2002003
beef noodles, big bowl, about 70 g. the auntie is generous. i count the auntie #Text #41102026 #51102026 #2004007 #None #None #None #2002003
newbie question. what's the worst thing anyone's said to you #Text #41102027 #51102027 #2004007 #None #None #None #2002003
* an uncle asked if it's the bad kind #Text #41102106 #51102106 #2001001 #None #None #None #2002003
    the bad kind. my favourite. i always say yes, the premium kind #Text #41102028 #51102028 #2004007 #None #None #None #2002003
    I say: it's autoimmune, want a ride? Then I turn the meter off. They never ask again. 👍 #Text #41102029 #51102029 #2001012 #None #None #None #2002003
* my aunt said i did it with bubble tea. i laughed. then i went home and cried #Text #41102107 #51102107 #2001001 #None #None #None #2002003
    You didn't do it. Nobody did. Not you, not the tea. 👍 #Text #41102030 #51102030 #2001012 #None #None #None #2002003
    i work at a tea shop. i shake 300 full-sugar drinks a day. i'd have it 300 times by now #Text #41102031 #51102031 #2004007 #None #None #None #2002003
* nobody's said anything bad, really #Text #41102108 #51102108 #2001001 #None #None #None #2002003
    give it a month. there's a guy online called sugarlevel_zero. he finds everyone #Text #41102032 #51102032 #2004007 #None #None #None #2002003
    He found me. I gave him a ride once, by accident. Very quiet ride. 👍 #Text #41102033 #51102033 #2001012 #None #None #None #2002003
- nobody at this table asked "should you be eating that." that's the whole club #Text #41102034 #51102034 #2004007 #None #None #None #2002003
Here type 1 is boring. Boring is the prize. 👍 #Text #41102035 #51102035 #2001012 #None #None #None #2002003
{ TodoWeek11_F3:
    Your dad says you rode on Monday. Checked first. Good. 👍 #Text #41102036 #51102036 #2001012 #None #None #None #2002003
- else:
    Your dad says the scooter has been under a cover since September. 👍 #Text #41102037 #51102037 #2001012 #None #None #None #2002003
}
How are you getting home? 👍 #Text #41102038 #51102038 #2001012 #None #None #None #2002003
* checked. 142. helmet on. my mom is filming from the window #Text #41102109 #51102109 #2001001 #None #None #None #2002003
    Send your mom my number. I will tell her it's boring. 👍 #Text #41102039 #51102039 #2001012 #None #None #None #2002003
    she'll call you every night. she has a lot of voice-to-text in her #Text #41102040 #51102040 #2004007 #None #None #None #2002003
* honestly i'm scared i'll go low at a red light #Text #41102110 #51102110 #2001001 #None #None #None #2002003
    Then you pull over. Juice under the seat. Check, ride, check. 31 years. 👍 #Text #41102041 #51102041 #2001012 #None #None #None #2002003
    i went low at a red light in 2016. i drank a juice. the light turned green. the end. that's the story #Text #41102042 #51102042 #2004007 #None #None #None #2002003
* my dad can drive me #Text #41102111 #51102111 #2001001 #None #None #None #2002003
    Your dad is outside. He says ride. He will follow you in the taxi. 👍 #Text #41102043 #51102043 #2001012 #None #None #None #2002003
    a taxi escort. you're royalty now #Text #41102044 #51102044 #2004007 #None #None #None #2002003
- home. checked again. 118. the scooter still smells like august #Text #41102045 #51102045 #2001001 #None #None #None #2002003
first ride back gets a post. crew rule. i just made it up #Text #41102046 #51102046 #2004007 #None #None #None #2002003
Sunday, 10 km at Anping. You don't have to run. You can hold the juice. 👍 #Text #41102047 #51102047 #2001012 #None #None #None #2002003
* i'll hold the juice. i'm very good at holding juice #Text #41102112 #51102112 #2001001 #None #None #None #2002003
    Juice holder. Most important job. I had one for ten years. She married me. 👍 #Text #41102048 #51102048 #2001012 #None #None #None #2002003
* maybe i'll walk the 3 km one #Text #41102113 #51102113 #2001001 #None #None #None #2002003
    3 km is a race. I have the medal from my first 3 km. It's plastic. I wear it to weddings. 💪 #Text #41102049 #51102049 #2001012 #None #None #None #2002003
* not this sunday. i'm still learning the weekdays #Text #41102114 #51102114 #2001001 #None #None #None #2002003
    Fair. The race is every Sunday. So is the invitation. 👍 #Text #41102050 #51102050 #2001012 #None #None #None #2002003
- 🍜 #Text #41102051 #51102051 #2004007 #None #None #None #2002003
welcome to the most boring club in tainan #Text #41102052 #51102052 #2004007 #None #None #None #2002003
~ thread_done(5)
-> END

// ---- Zorbo: made up last week, or a sticker at 2 a.m.
=== zorbo_w11 ===
{ ZorboFight == 1:
    -> zorbo_w11_friends
}
-> zorbo_w11_apart

// Made up at the claw shop in week 10: the shop is back, and so is the capybara machine.
= zorbo_w11_friends
{ TodoWeek11_Zorbo:
    claw shop reopening recap: you spent 200 on machine 2 and won a keychain of a keychain #Text #41103001 #51103001 #2001007 #None #None #None #2001007
- else:
    claw shop's open again. new glass, new claws, same cursed machine 2 #Text #41103002 #51103002 #2001007 #None #None #None #2001007
}
ok so. i rigged the capybara machine. don't tell the claw association #Text #41103003 #51103003 #2001007 #None #None #None #2001007
the big one is yours. you've been trying to win it since first grade #Text #41103004 #51103004 #2001007 #None #None #None #2001007
capybara waves #Sticker #41103005 #0 #2001007 #Sticker_CapybaraHi #None #None #2001007
-> zorbo_w11_plush

= zorbo_w11_plush
{ ZorboToken_Capybara:
    you already have the one from september. now they're a pair. they're dating. don't ask me #Text #41103006 #51103006 #2001007 #None #None #None #2001007
}
~ ZorboToken_Capybara = true
* zorbo. i'm going to put it on my sensor arm #Text #41103101 #51103101 #2001001 #None #None #None #2001007
    it's a capybara, not a nicotine patch bro #Text #41103007 #51103007 #2001007 #None #None #None #2001007
    ...ok yes. do it. send a photo #Text #41103008 #51103008 #2001007 #None #None #None #2001007
* thank you. for the plush and for last week #Text #41103102 #51103102 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    stop. i'm at the shop. there are children here. i can't cry in front of the children #Text #41103009 #51103009 #2001007 #None #None #None #2001007
* is this a bribe #Text #41103103 #51103103 #2001001 #None #None #None #2001007
    it's a bribe. you owe me one (1) whole afternoon at the shop #Text #41103010 #51103010 #2001007 #None #None #None #2001007
- also. real talk. i didn't open the exam book this week #Text #41103011 #51103011 #2001007 #None #None #None #2001007
i fixed machine 3 instead. took four hours. best four hours of the month #Text #41103012 #51103012 #2001007 #None #None #None #2001007
* then maybe machines are your thing #Text #41103104 #51103104 #2001001 #None #None #None #2001007
    ~ Aff_Zorbo += 1
    don't say it like that. say it like a joke. it's scarier when you mean it #Text #41103013 #51103013 #2001007 #None #None #None #2001007
    a capybara corner. hypothetically. all capybaras. hypothetically #Text #41103014 #51103014 #2001007 #None #None #None #2001007
* the exam will still be there. the shop too #Text #41103105 #51103105 #2001001 #None #None #None #2001007
    yeah. that's the problem. they're both always there #Text #41103015 #51103015 #2001007 #None #None #None #2001007
* what do your parents say #Text #41103106 #51103106 #2001001 #None #None #None #2001007
    they say "the exam is in march." like it's the weather #Text #41103016 #51103016 #2001007 #None #None #None #2001007
- anyway. come sunday. i'll let you lose at machine 2 #Text #41103017 #51103017 #2001007 #None #None #None #2001007
~ thread_done(5)
-> END

// Still apart (or never told): nothing all week, then a sticker at 2 a.m.
= zorbo_w11_apart
{ TodoWeek11_Zorbo:
    you came to the reopening. you stood at machine 3 for an hour and didn't say anything #Text #41103018 #51103018 #2001007 #None #None #None #2001007
    you won nothing. i saw #Text #41103019 #51103019 #2001007 #None #None #None #2001007
}
Saturday, 2:07 a.m. #Empty #41103020 #0 #2001007 #None #None #None #2001007
capybara, asleep #Sticker #41103021 #0 #2001007 #Sticker_CapybaraSleep #None #None #2001007
* blue drink? #Text #41103107 #51103107 #2001001 #None #None #None #2001007
    ~ ZorboFight = 1
    ~ Achievement_StillYourPerson = true
    ~ Aff_Zorbo += 1
    ...omw #Text #41103022 #51103022 #2001007 #None #None #None #2001007
    -> zorbo_w11_machine
* zorbo. i'm sorry. i wasn't there when you failed #Text #41103108 #51103108 #2001001 #None #None #None #2001007
    ~ ZorboFight = 1
    ~ Achievement_StillYourPerson = true
    ~ Aff_Zorbo += 2
    i know. i know you were at the clinic. i knew it then too #Text #41103023 #51103023 #2001007 #None #None #None #2001007
    i just needed you to be sorry at me. ok. thanks. that's it #Text #41103024 #51103024 #2001007 #None #None #None #2001007
    blue drink? #Text #41103025 #51103025 #2001007 #None #None #None #2001007
    -> zorbo_w11_machine
* Leave it on read #OptionHidden #41103109 #51103109 #2001001 #None #None #None #2001007
    ~ ZorboFight = 2
    nvm #Text #41103026 #51103026 #2001007 #None #None #None #2001007
    wrong chat #Text #41103027 #51103027 #2001007 #None #None #None #2001007
    ~ thread_done(5)
    -> END

// At the machine outside Moonwell: the plush, and Zorbo back in the Snack Council.
= zorbo_w11_machine
outside moonwell. rell waved through the glass. she's pretending she isn't watching #Text #41103028 #51103028 #2001007 #None #None #None #2001007
i brought you something. don't make it weird #Text #41103029 #51103029 #2001007 #None #None #None #2001007
{ ZorboToken_Capybara:
    i know you have the september one. this one's the sorry one. they can share #Text #41103030 #51103030 #2001007 #None #None #None #2001007
- else:
    the big capybara. from my machine. i won it first try. never happened before. it's a sign #Text #41103031 #51103031 #2001007 #None #None #None #2001007
}
~ ZorboToken_Capybara = true
* one blue drink, two straws #Text #41103110 #51103110 #2001001 #None #None #None #2001007
    you drink the blue one. i'll have the grape. we're not doing straws, we're not twelve #Text #41103032 #51103032 #2001007 #None #None #None #2001007
* i missed you. that's all i've got #Text #41103111 #51103111 #2001001 #None #None #None #2001007
    that's a lot to have at 2 a.m. bro #Text #41103033 #51103033 #2001007 #None #None #None #2001007
    missed you too. ugh. there. said it #Text #41103034 #51103034 #2001007 #None #None #None #2001007
- ok. i'm going back in the group. wemble has been texting me shrimp every day like a cat bringing birds #Text #41103035 #51103035 #2001007 #None #None #None #2001007
-> council_w11_back

= council_w11_back
I ADDED ZORBO BACK. NOBODY SAY ANYTHING WERID #Text #41109001 #51109001 #2001003 #None #None #None #2002002
WEIRD* #Text #41109002 #51109002 #2001003 #None #None #None #2002002
welcome back!! we kept your seat warm ✨ #Text #41109003 #51109003 #2001006 #None #None #None #2002002
Welcome back. Your machine 3 was eating coins, so I told the owner. #Text #41109004 #51109004 #2001004 #None #None #None #2002002
ok wow. warm. gross. hi #Text #41109005 #51109005 #2001007 #None #None #None #2002002
who ranked the drinks without me. the grape is not seventh #Text #41109006 #51109006 #2001007 #None #None #None #2002002
~ thread_done(5)
-> END

// ---- Tavo: track 4 needs a line
=== tavo_w11 ===
{ TodoWeek11_Tavo:
    swapped notebooks tuesday #Text #41104001 #51104001 #2001002 #None #None #None #2001002
    yours is all menus and carb counts #Text #41104002 #51104002 #2001002 #None #None #None #2001002
    "rice 150 g" scans better than half my lyrics~ #Text #41104003 #51104003 #2001002 #None #None #None #2001002
}
you up #Text #41104004 #51104004 #2001002 #None #None #None #2001002
the ep has a hole in it #Text #41104005 #51104005 #2001002 #None #None #None #2001002
track 4 #Text #41104006 #51104006 #2001002 #None #None #None #2001002
i have the chords and the bridge and no words #Text #41104007 #51104007 #2001002 #None #None #None #2001002
i need a line. one of yours. a real one 🎧 #Text #41104008 #51104008 #2001002 #None #None #None #2001002
* i only write menus. "add pearls, +10" #Text #41104101 #51104101 #2001001 #None #None #None #2001002
    add pearls plus ten #Text #41104009 #51104009 #2001002 #None #None #None #2001002
    honestly that's a chorus #Text #41104010 #51104010 #2001002 #None #None #None #2001002
    but no. a real one #Text #41104011 #51104011 #2001002 #None #None #None #2001002
* i have one. i've had it since the night at the machine #Text #41104102 #51104102 #2001001 #None #None #None #2001002
    ok #Text #41104012 #51104012 #2001002 #None #None #None #2001002
    i'm sitting down. i was already sitting. i'm sitting more #Text #41104013 #51104013 #2001002 #None #None #None #2001002
* my lines are all about sugar now. nobody wants to sing that #Text #41104103 #51104103 #2001001 #None #None #None #2001002
    people sing about the moon and it's just a rock #Text #41104014 #51104014 #2001002 #None #None #None #2001002
    sugar's more interesting than a rock #Text #41104015 #51104015 #2001002 #None #None #None #2001002
- { TavoToken_Headphone:
    the 7B demo's still on the headphones. track 4 is that one. grown up a bit~ #Text #41104016 #51104016 #2001002 #None #None #None #2001002
}
so #Text #41104017 #51104017 #2001002 #None #None #None #2001002
* the machine never sleeps #Text #41104104 #51104104 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    oh #Text #41104018 #51104018 #2001002 #None #None #None #2001002
    the machine never sleeps #Text #41104019 #51104019 #2001002 #None #None #None #2001002
    and neither do i #Text #41104020 #51104020 #2001002 #None #None #None #2001002
    and neither do you~ #Text #41104021 #51104021 #2001002 #None #None #None #2001002
    that's it. that's track 4. i'm putting your name in the credits, small, you can't stop me 🌙 #Text #41104022 #51104022 #2001002 #None #None #None #2001002
* "insulin pen pal" #Text #41104105 #51104105 #2001001 #None #None #None #2001002
    ok that's a b-side #Text #41104023 #51104023 #2001002 #None #None #None #2001002
    a good b-side. the drummer will love it. i'll wait for the real one #Text #41104024 #51104024 #2001002 #None #None #None #2001002
* not yet. the real one's still mine #Text #41104106 #51104106 #2001001 #None #None #None #2001002
    that's fair #Text #41104025 #51104025 #2001002 #None #None #None #2001002
    i'll hum around the hole. holes are a sound too~ #Text #41104026 #51104026 #2001002 #None #None #None #2001002
- pier 9. december 4th. there'll be a seat #Text #41104027 #51104027 #2001002 #None #None #None #2001002
i'll be early. that's a promise i'm practising #Text #41104028 #51104028 #2001002 #None #None #None #2001002
* you? early? i'll believe it at pier 9 #Text #41104107 #51104107 #2001001 #None #None #None #2001002
    i set four alarms for this text #Text #41104029 #51104029 #2001002 #None #None #None #2001002
    it's 3am. i'm early for tomorrow #Text #41104030 #51104030 #2001002 #None #None #None #2001002
* i get tired now. i might leave after one song #Text #41104108 #51104108 #2001001 #None #None #None #2001002
    then i'll put the seat by the door #Text #41104031 #51104031 #2001002 #None #None #None #2001002
    and play track 4 first~ #Text #41104032 #51104032 #2001002 #None #None #None #2001002
* Leave it on read #OptionHidden #41104109 #51104109 #2001001 #None #None #None #2001002
    ok #Text #41104033 #51104033 #2001002 #None #None #None #2001002
    the seat's there anyway 🎧 #Text #41104034 #51104034 #2001002 #None #None #None #2001002
- ~ thread_done(5)
-> END

// ---- Mib: Tidecup's rent is due
=== mib_w11 ===
{ TodoWeek11_Mib:
    the rent meeting!! you sat next to me like a bodyguard with a juice box ✨ #Text #41105001 #51105001 #2001006 #None #None #None #2001006
    the landlord said "who is that" and you said "the designer" and he sat up straighter?? #Text #41105002 #51105002 #2001006 #None #None #None #2001006
}
today's heart. it leaked but it's a heart #Image #41105003 #0 #2001006 #TidecupRent #None #None #2001006
sooo. the rent goes up in november #Text #41105004 #51105004 #2001006 #None #None #None #2001006
and october is so quiet~ the students study at home, the tourists stay home, the regulars are you #Text #41105005 #51105005 #2001006 #None #None #None #2001006
2019 prices, 2021 rent. i did the maths in the foam 🥺 #Text #41105006 #51105006 #2001006 #None #None #None #2001006
* raise the price of the leaky cups. call them rustic #Text #41105101 #51105101 #2001001 #None #None #None #2001006
    rustic!! that's the word!! i've been calling them "sorry" #Text #41105007 #51105007 #2001006 #None #None #None #2001006
* how bad is it, actually #Text #41105102 #51105102 #2001001 #None #None #None #2001006
    two months bad? three if i stop buying clay?? #Text #41105008 #51105008 #2001006 #None #None #None #2001006
    i'm not stopping the clay. mondays are the only day i don't count anything #Text #41105009 #51105009 #2001006 #None #None #None #2001006
* you'll be fine. you're always fine #Text #41105103 #51105103 #2001001 #None #None #None #2001006
    i'm always fine on the outside~ the inside is the cup with the crack #Text #41105010 #51105010 #2001006 #None #None #None #2001006
- i wrote a post. is it too sad?? posting it. don't look #Text #41105011 #51105011 #2001006 #None #None #None #2001006
ok you can look #Text #41105012 #51105012 #2001006 #None #None #None #2001006
* let me fix your menu #Text #41105104 #51105104 #2001001 #None #None #None #2001006
    ~ MibOffer = true
    fix it how?? it has coffee on it. literally, there's a stain #Text #41105013 #51105013 #2001006 #None #None #None #2001006
    -> mib_w11_offer
* i'm so sorry, mib. that's awful #Text #41105105 #51105105 #2001001 #None #None #None #2001006
    thank you~ it helps to say it to someone who isn't a bag of beans #Text #41105014 #51105014 #2001006 #None #None #None #2001006
    i'll just make a cup that doesn't leak and sell it for a million #Text #41105015 #51105015 #2001006 #None #None #None #2001006
    -> mib_w11_saturday

= mib_w11_offer
* put the carbs next to every drink. people like me would come #Text #41105106 #51105106 #2001001 #None #None #None #2001006
    people like you?? #Text #41105016 #51105016 #2001006 #None #None #None #2001006
    i've met two more of us this week. they count carbs by eye. they would LOVE a menu that counts for them #Text #41105017 #51105017 #2001001 #None #None #None #2001006
    a menu with no surprises... #Text #41105018 #51105018 #2001006 #None #None #None #2001006
    i'm writing that on a napkin. the napkin is wet. it's fine!! #Text #41105019 #51105019 #2001006 #None #None #None #2001006
* new fonts, new prices, same heart #Text #41105107 #51105107 #2001001 #None #None #None #2001006
    same heart, new fonts!! you're hired. i pay in lattes. forever #Text #41105020 #51105020 #2001006 #None #None #None #2001006
- -> mib_w11_saturday

= mib_w11_saturday
the landlord comes saturday to "see the space." the space is a room with cups #Text #41105021 #51105021 #2001006 #None #None #None #2001006
* i'll be at the corner table looking busy and expensive #Text #41105108 #51105108 #2001001 #None #None #None #2001006
    the corner table!! wear the good hoodie #Text #41105022 #51105022 #2001006 #None #None #None #2001006
* i'll bring people. my dad knows every taxi driver in tainan #Text #41105109 #51105109 #2001001 #None #None #None #2001006
    taxi drivers?? they drink SO much coffee #Text #41105023 #51105023 #2001006 #None #None #None #2001006
    i'll warm up the big machine ☕ #Text #41105024 #51105024 #2001006 #None #None #None #2001006
- { MibOffer:
    and bring the menu ideas. i'll bring the stain #Text #41105025 #51105025 #2001006 #None #None #None #2001006
- else:
    and bring yourself. that's plenty~ #Text #41105026 #51105026 #2001006 #None #None #None #2001006
}
~ thread_done(5)
-> END

// ---- Wemble, Rell and Dask: a short word each, warmer after a to-do (one thread)
=== friends_w11 ===
{ TodoWeek11_Wemble:
    TOURNAMENT PRACTICE RECAP. YOU CAUGHT 4. I CAUGHT 31. UNCLE CAUGHT A COLD 🦐 #Text #41106001 #51106001 #2001003 #None #None #None #2001003
    ALSO YOU CHECKED YOUR SUGAR BETWEEN ROUNDS AND NOBODY LOOKED. I LOOKED. IT WAS VERY PRO #Text #41106002 #51106002 #2001003 #None #None #None #2001003
- else:
    TOURNAMENT IN TWO WEEKS. I AM PRACTISING ON THE BATHTUB #Text #41106003 #51106003 #2001003 #None #None #None #2001003
    THERE ARE NO SHRIMP IN THE BATHTUB. THAT IS THE HARD PART 🦐 #Text #41106004 #51106004 #2001003 #None #None #None #2001003
}
I WEIGHED A JUICE BOX. 200 G. THE SUGAR IS INSIDE THE 200. I AM STILL PROCESSING #Text #41106005 #51106005 #2001003 #None #None #None #2001003
-> rell_w11

= rell_w11
{ TodoWeek11_Rell:
    On my break you drew the machine and I drew a rabbit. #Text #41107001 #51107001 #2001004 #None #None #None #2001004
    First rabbit I've drawn in front of anyone in six years. It came out lopsided. I kept it anyway. #Text #41107002 #51107002 #2001004 #None #None #None #2001004
- else:
    The juice row in the machine sold out on Tuesday. It wasn't you. #Text #41107003 #51107003 #2001004 #None #None #None #2001004
    There are more of you in this lane than you know. #Text #41107004 #51107004 #2001004 #None #None #None #2001004
}
* draw me something. anything. i'll frame it #Text #41107101 #51107101 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    I'll draw the machine. It's the only thing that's awake with me. #Text #41107005 #51107005 #2001004 #None #None #None #2001004
    And maybe you next to it. Don't make that face, I can't see it. 🐇 #Text #41107006 #51107006 #2001004 #None #None #None #2001004
* my dad's finding me other type 1s. he starts with his passengers #Text #41107102 #51107102 #2001001 #None #None #None #2001004
    That's Mr Fong, then. He buys bananas at my counter at 5 a.m. before his shift. #Text #41107007 #51107007 #2001004 #None #None #None #2001004
    I should have introduced you. I'm glad someone did. #Text #41107008 #51107008 #2001004 #None #None #None #2001004
- -> dask_w11

= dask_w11
{ TodoWeek11_Dask:
    Budget brunch: we spent 340 dollars against a budget of 350. #Text #41108001 #51108001 #2001005 #None #None #None #2001005
    The remaining 10 dollars are yours. I have converted them into a juice box. It is in your bag. #Text #41108002 #51108002 #2001005 #None #None #None #2001005
}
A question. My father has invited me to a dinner next week and told me to bring "a friend, strategically". #Text #41108003 #51108003 #2001005 #None #None #None #2001005
I am assessing candidates. #Text #41108004 #51108004 #2001005 #None #None #None #2001005
* pick me. i'm great at dinners. i count everything #Text #41108101 #51108101 #2001001 #None #None #None #2001005
    ~ Aff_Dask += 1
    That is why you are at the top of the list. It is a short list. You are the list. #Text #41108005 #51108005 #2001005 #None #None #None #2001005
* what does strategically mean #Text #41108102 #51108102 #2001001 #None #None #None #2001005
    It means he wants to see who I choose. I have never chosen anything in front of him. #Text #41108006 #51108006 #2001005 #None #None #None #2001005
    Noted, by me, just now. #Text #41108007 #51108007 #2001005 #None #None #None #2001005
- ~ thread_done(5)
-> END

// ---- Side flow of Tidecup's rent post: the player liked it, and Fong has seen it too
=== fong_w11_like ===
Saw you liked the coffee shop's post. I drive past it at 6 every morning. 👍 #Text #41191001 #51191001 #2001012 #None #None #None #2001012
Sunday after the race: the running club, twelve lattes. Runners drink a lot. 💪 #Text #41191002 #51191002 #2001012 #None #None #None #2001012
-> END

// ---- Side flow of the cold-front poll: "no jacket"
=== beno_w11_vote ===
bruh you voted "no jacket" on a public poll #Text #41192001 #51192001 #2001011 #None #None #None #2001011
mom is standing at your door holding three jackets. it's 24 degrees. good luck #Text #41192002 #51192002 #2001011 #None #None #None #2001011
-> END
